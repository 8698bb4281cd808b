#pragma once

#include <initializer_list>
#include <string>

#include "platform/form.h"

// The window as the reader made it, one line for the window and one for each component it
// owns, in creation order: class, place, every property the description sets, and the events
// that are bound. A last line gives the paint order of the controls.
std::string DumpWindow(const TForm& form);

// The golden file's text: a header that says how to make it again, then each window's dump.
std::string DumpWindows(std::initializer_list<const TForm*> forms);
