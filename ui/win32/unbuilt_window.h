#pragma once

#include "forms/program_texts.h"

#include <functional>
#include <string>

// The main window, or a part of it, cannot be made: the user is told kUnbuiltWindowText, and the program
// ends with kUnbuiltWindowStatus as soon as its message loop looks, whatever windows are still open.
void ReportUnbuiltWindow();

// What tells the user: a short message box in the program. A test puts a recorder in its place, since
// a box would wait for someone to close it; an empty one restores the box.
using UnbuiltWindowNotice = std::function<void(const std::wstring& text)>;
void SetUnbuiltWindowNotice(UnbuiltWindowNotice notice);
