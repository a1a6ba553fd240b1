/*
 * Default bodies for a calculation's steps: each returns a constant and touches neither its
 * arguments nor the object. A step that is not overridden thus reports 1 or, from ExtFunc on, 0.
 */
#include "calcframe/ji_suan_base.h"

int CJiSuanBase::CheckData() { return 1; }
int CJiSuanBase::JiSuan() { return 1; }
int CJiSuanBase::JiSuan_AfterModify() { return 1; }
int CJiSuanBase::CreateJt(int, CBase_SGT*, CChang*) { return 1; }
int CJiSuanBase::CreateJss(int, CRTF*) { return 1; }
int CJiSuanBase::SetDefPeiJin() { return 1; }
int CJiSuanBase::DrawSGT(DXF*, int, int) { return 1; }
int CJiSuanBase::ChengZaiLi_JiSuan() { return 1; }
int CJiSuanBase::ChengZaiLi_YanSuan() { return 1; }
int CJiSuanBase::CreatePrompt() { return 1; }
int CJiSuanBase::ExtFunc() { return 0; }
int CJiSuanBase::ExtMenuItem() { return 0; }
int CJiSuanBase::IsReFormJss() { return 0; }
int CJiSuanBase::ReFormJss_ForRes() { return 0; }
int CJiSuanBase::EndACADConect(int, int) { return 0; }
CJiSuanBase::~CJiSuanBase() = default;
