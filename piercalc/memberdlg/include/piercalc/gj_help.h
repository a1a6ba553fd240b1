#pragma once
// The member dialog's help: the topic of a tool code from the help index
// G_strExePath + "Help/hlp.idx", opened from G_strExePath + "Help/hlp1/"
// with the desktop opener.

#include <functional>
#include <string>
#include <vector>

#include "piercalc_export.h"

// The index holds, per tool, a line "**,<code>,..." followed by its topics,
// one a line; `index` (0…2) picks the topic. Empty when the index is
// missing, the code has no entry or the topic line is 3 characters or
// shorter (its line break counted).
PIERCALC_EXPORT std::string FindGJHelpTopic(const std::string& code, int index);

// Starts a program with its arguments (no shell); true when it started.
using GJHelpOpener = std::function<bool(const std::string& program, const std::vector<std::string>& args)>;
// Replaces the opener (null: the desktop's "xdg-open").
PIERCALC_EXPORT void SetGJHelpOpener(GJHelpOpener opener);

// Opens the topic's page: 1, or 0 when nothing was opened. A topic that
// is absolute, holds "..", a backslash or a leading "-", or would lie
// outside Help/hlp1/, opens nothing.
PIERCALC_EXPORT int OpenGJHelpTopic(const std::string& topic);
