/*
 * Works through the global Application pointer, so a TApplication must exist before the call.
 */
#include "start_up.h"

#include "form_crumlet.h"
#include "form_help.h"
#include "platform/application.h"

void SetUpApplication() {
    Application->Initialize();
    Application->SetTitle("Crumlet-32");
    Application->CreateForm(FormCrumlet);
    Application->CreateForm(FormHelp);
}
