#include "form_help.h"

#include <string>

TFormHelp* FormHelp = nullptr;

const TFormBindings& TFormHelp::Bindings() {
    static const TFormBindings bindings{std::string(StaticClassName),
                                        {
                                            Field("Label2", &TFormHelp::Label2),
                                            Field("Label3", &TFormHelp::Label3),
                                            Field("Label4", &TFormHelp::Label4),
                                        }};
    return bindings;
}
