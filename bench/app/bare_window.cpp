// The bare window of bare_window.c compiled as C++: the same program, so that the two differ in
// nothing but the language and the runtime its linking may bring in.
#include "bare_window.c"
