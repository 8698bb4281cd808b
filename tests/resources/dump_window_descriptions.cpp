#include <exception>
#include <iostream>

#include "platform/application.h"
#include "platform/headless/headless_session.h"
#include "recording_windows.h"
#include "window_dump.h"

// Prints the golden file of the window description test: both windows read from the embedded
// descriptions, as that test reads them.
int main() {
    try {
        THeadlessSession session;
        Application->Initialize();
        recording_windows::TFormCrumlet* formCrumlet = nullptr;
        recording_windows::TFormHelp* formHelp = nullptr;
        Application->CreateForm(formCrumlet);
        Application->CreateForm(formHelp);
        std::cout << DumpWindows({formCrumlet, formHelp});
    } catch (const std::exception& error) {
        std::cerr << "dump_window_descriptions: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
