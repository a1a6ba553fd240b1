#pragma once
// The data base class of the tools.

#include <calcframe/js_data_base.h>

class CQuayTablesBase : public CJsDataBase {};
