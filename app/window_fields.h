#pragma once

// The controls and handlers of the two windows, written once: each window declares its fields
// and handlers from these lists and binds them to the description by the same names, and the
// description test builds its stand-in window from them too. CONTROL(Class, Name) is a field
// that receives the control of that name; NOTIFY(Name) and KEY(Name) are handlers of notify and
// key events. The order of the controls is the order of the fields, not of the description.
#define FORM_CRUMLET_CONTROLS(CONTROL)                                                             \
    CONTROL(TPaintBox, PBWell)                                                                     \
    CONTROL(TPaintBox, PBNextPiece)                                                                \
    CONTROL(TBevel, Bevel2)                                                                        \
    CONTROL(TTimer, TimerDrop)                                                                     \
    CONTROL(TPaintBox, PBTitle)                                                                    \
    CONTROL(TShape, Shape1)                                                                        \
    CONTROL(TLabel, Label1)                                                                        \
    CONTROL(TLabel, Label2)                                                                        \
    CONTROL(TLabel, Label3)                                                                        \
    CONTROL(TLabel, Label4)                                                                        \
    CONTROL(TLabel, Label5)                                                                        \
    CONTROL(TLabel, Label6)                                                                        \
    CONTROL(TLabel, lblScore)                                                                      \
    CONTROL(TLabel, lblLevel)                                                                      \
    CONTROL(TBevel, Bevel1)                                                                        \
    CONTROL(TBevel, Bevel3)                                                                        \
    CONTROL(TLabel, Label7)                                                                        \
    CONTROL(TLabel, Label8)                                                                        \
    CONTROL(TLabel, Label9)

#define FORM_CRUMLET_HANDLERS(NOTIFY, KEY)                                                         \
    NOTIFY(FormCreate)                                                                             \
    NOTIFY(FormDestroy)                                                                            \
    KEY(FormKeyDown)                                                                               \
    NOTIFY(PBWellClick)                                                                            \
    NOTIFY(PBWellPaint)                                                                            \
    NOTIFY(PBNextPiecePaint)                                                                       \
    NOTIFY(PBTitlePaint)                                                                           \
    NOTIFY(TimerDropTimer)

// The help window has fields and nothing else: a handler named in its description would fail.
#define FORM_HELP_CONTROLS(CONTROL)                                                                \
    CONTROL(TLabel, Label2)                                                                        \
    CONTROL(TLabel, Label3)                                                                        \
    CONTROL(TLabel, Label4)

// What the lists above expand into: a field, a handler declaration, and their bindings. The
// bindings name the window class as Self, which the binding table declares.
#define FORM_CONTROL_FIELD(Class, Name) Class* Name = nullptr;
#define FORM_CONTROL_BINDING(Class, Name) Field(#Name, &Self::Name),
#define FORM_NOTIFY_DECLARATION(Name) void Name(TObject* Sender);
#define FORM_KEY_DECLARATION(Name) void Name(TObject* Sender, WORD& Key, TShiftState Shift);
#define FORM_HANDLER_BINDING(Name) Handler(#Name, &Self::Name),
