#pragma once
// The entry of the hollow-core slab tool: code edition 2011 and the work
// path for the call, the slab's data and its descriptor, and the
// calculation shell over the input page and the section tools' figure and
// table pages. The shell's result.

#include "hollowslab/kxb_data.h"

// "MKXB", "先张法预应力空心板计算", "ZadeZuz_KXB".
void DescribeKxb(CKXBData& data);

int RunKxbEntry(const char* workPath, const char* title);
