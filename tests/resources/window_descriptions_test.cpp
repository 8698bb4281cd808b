#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/bevel.h"
#include "platform/form_bindings.h"
#include "platform/graphics/text_wrap.h"
#include "platform/headless/headless_session.h"
#include "platform/label.h"
#include "platform/paint_box.h"
#include "platform/shape.h"
#include "platform/timer.h"

namespace {

using TCallLog = std::vector<std::string>;

std::string NameOf(TObject* sender) {
    auto* component = dynamic_cast<TComponent*>(sender);
    return component == nullptr ? "(no component)" : component->Name;
}

// The two windows as the game declares them, with handlers that only note each call and its
// sender. The note outlives the window, so OnDestroy can be seen too.
class TFormCrumlet : public TForm {
public:
    TPaintBox* PBWell = nullptr;
    TPaintBox* PBNextPiece = nullptr;
    TBevel* Bevel2 = nullptr;
    TTimer* TimerDrop = nullptr;
    TPaintBox* PBTitle = nullptr;
    TShape* Shape1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* lblScore = nullptr;
    TLabel* lblLevel = nullptr;
    TBevel* Bevel1 = nullptr;
    TBevel* Bevel3 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;

    std::shared_ptr<TCallLog> Calls = std::make_shared<TCallLog>();

    void FormCreate(TObject* sender) { Note("FormCreate", sender); }
    void FormDestroy(TObject* sender) { Note("FormDestroy", sender); }
    void FormKeyDown(TObject* sender, WORD& key, TShiftState) {
        Note("FormKeyDown", sender, " " + std::to_string(key));
    }
    void PBWellClick(TObject* sender) { Note("PBWellClick", sender); }
    void PBWellPaint(TObject* sender) { Note("PBWellPaint", sender); }
    void PBNextPiecePaint(TObject* sender) { Note("PBNextPiecePaint", sender); }
    void PBTitlePaint(TObject* sender) { Note("PBTitlePaint", sender); }
    void TimerDropTimer(TObject* sender) { Note("TimerDropTimer", sender); }

    std::vector<TComponent*> DeclaredFields() const {
        return {PBWell, PBNextPiece, Bevel2, TimerDrop, PBTitle, Shape1,   Label1,
                Label2, Label3,      Label4, Label5,    Label6,  lblScore, lblLevel,
                Bevel1, Bevel3,      Label7, Label8,    Label9};
    }

    static const TFormBindings& Bindings() {
        using F = TFormCrumlet;
        static const TFormBindings bindings{
            "TFormCrumlet",
            {Field("PBWell", &F::PBWell), Field("PBNextPiece", &F::PBNextPiece),
             Field("Bevel2", &F::Bevel2), Field("TimerDrop", &F::TimerDrop),
             Field("PBTitle", &F::PBTitle), Field("Shape1", &F::Shape1),
             Field("Label1", &F::Label1), Field("Label2", &F::Label2), Field("Label3", &F::Label3),
             Field("Label4", &F::Label4), Field("Label5", &F::Label5), Field("Label6", &F::Label6),
             Field("lblScore", &F::lblScore), Field("lblLevel", &F::lblLevel),
             Field("Bevel1", &F::Bevel1), Field("Bevel3", &F::Bevel3), Field("Label7", &F::Label7),
             Field("Label8", &F::Label8), Field("Label9", &F::Label9)},
            {Handler("FormCreate", &F::FormCreate), Handler("FormDestroy", &F::FormDestroy),
             Handler("FormKeyDown", &F::FormKeyDown), Handler("PBWellClick", &F::PBWellClick),
             Handler("PBWellPaint", &F::PBWellPaint),
             Handler("PBNextPiecePaint", &F::PBNextPiecePaint),
             Handler("PBTitlePaint", &F::PBTitlePaint),
             Handler("TimerDropTimer", &F::TimerDropTimer)}};
        return bindings;
    }

private:
    void Note(std::string_view handler, TObject* sender, const std::string& detail = "") {
        Calls->push_back(std::string(handler) + " " + NameOf(sender) + detail);
    }
};

// The help window has fields and nothing else: a handler named in its description would fail.
class TFormHelp : public TForm {
public:
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;

    std::vector<TComponent*> DeclaredFields() const { return {Label2, Label3, Label4}; }

    static const TFormBindings& Bindings() {
        static const TFormBindings bindings{"TFormHelp",
                                            {Field("Label2", &TFormHelp::Label2),
                                             Field("Label3", &TFormHelp::Label3),
                                             Field("Label4", &TFormHelp::Label4)}};
        return bindings;
    }
};

std::string ColourText(TColor colour) {
    return "RGB(" + std::to_string(colour.R) + "," + std::to_string(colour.G) + "," +
           std::to_string(colour.B) + ")";
}

std::string FontText(const TFont& font) {
    std::string styles;
    if ((font.Style & fsBold) != 0) {
        styles += "fsBold";
    }
    if ((font.Style & fsItalic) != 0) {
        styles += styles.empty() ? "fsItalic" : ",fsItalic";
    }
    return "'" + font.Name + "' " + std::to_string(font.Height) + " " + ColourText(font.Color) +
           " [" + styles + "]";
}

std::string_view AlignmentText(TAlignment alignment) {
    switch (alignment) {
    case taLeftJustify:
        return "taLeftJustify";
    case taRightJustify:
        return "taRightJustify";
    case taCenter:
        return "taCenter";
    }
    return "(no alignment)";
}

std::string OnOff(std::string_view setting, bool on) {
    return std::string(setting) + (on ? " on" : " off");
}

// The settings of each kind of control as one line, so a row of the table reads like the
// description and a mismatch shows the whole control. An empty font means ParentFont.
std::string LabelSettings(std::string_view caption, TAlignment alignment, bool autoSize,
                          bool wordWrap, const std::optional<TFont>& ownFont = std::nullopt) {
    return "'" + std::string(caption) + "' " + std::string(AlignmentText(alignment)) + ", " +
           OnOff("AutoSize", autoSize) + ", " + OnOff("WordWrap", wordWrap) + ", " +
           (ownFont ? "font " + FontText(*ownFont) : "ParentFont");
}

std::string ShapeSettings(const TPen& pen, const TBrush& brush) {
    return "stRectangle, pen " + ColourText(pen.Color) + " width " + std::to_string(pen.Width) +
           ", brush " + ColourText(brush.Color);
}

std::string BevelSettings(TBevelShape shape, TBevelStyle style) {
    return std::string(shape == bsBox ? "bsBox" : "bsFrame") + ", " +
           (style == bsLowered ? "bsLowered" : "bsRaised");
}

std::string TimerSettings(std::uint32_t interval, bool enabled) {
    return "Interval " + std::to_string(interval) + ", " + OnOff("Enabled", enabled);
}

std::string SettingsOf(const TComponent& component) {
    if (const auto* label = dynamic_cast<const TLabel*>(&component)) {
        return LabelSettings(
            label->Caption(), label->Alignment(), label->AutoSize(), label->WordWrap(),
            label->ParentFont() ? std::nullopt : std::optional<TFont>(label->Font()));
    }
    if (const auto* shape = dynamic_cast<const TShape*>(&component)) {
        return ShapeSettings(shape->Pen(), shape->Brush());
    }
    if (const auto* bevel = dynamic_cast<const TBevel*>(&component)) {
        return BevelSettings(bevel->Shape(), bevel->Style());
    }
    if (const auto* timer = dynamic_cast<const TTimer*>(&component)) {
        return TimerSettings(timer->Interval(), timer->Enabled());
    }
    return "";
}

std::string EventsOf(const TComponent& component) {
    std::vector<std::string_view> bound;
    if (const auto* form = dynamic_cast<const TForm*>(&component)) {
        if (form->OnCreate) {
            bound.push_back("OnCreate");
        }
        if (form->OnDestroy) {
            bound.push_back("OnDestroy");
        }
        if (form->OnKeyDown) {
            bound.push_back("OnKeyDown");
        }
    } else if (const auto* box = dynamic_cast<const TPaintBox*>(&component)) {
        if (box->OnClick) {
            bound.push_back("OnClick");
        }
        if (box->OnPaint) {
            bound.push_back("OnPaint");
        }
    } else if (const auto* timer = dynamic_cast<const TTimer*>(&component)) {
        if (timer->OnTimer()) {
            bound.push_back("OnTimer");
        }
    }
    std::string text;
    for (std::string_view event : bound) {
        text += text.empty() ? std::string(event) : " " + std::string(event);
    }
    return text;
}

std::string BoundsText(const TRect& bounds) {
    return std::to_string(bounds.Left) + "," + std::to_string(bounds.Top) + " " +
           std::to_string(bounds.Width()) + "x" + std::to_string(bounds.Height());
}

const TFont WindowFont{"MS Sans Serif", -11, clWindowText, 0};
const TFont BoldBlack{"MS Sans Serif", -11, clBlack, fsBold};

const TPen BlackPen{clBlack, 2};

struct TComponentRow {
    std::string_view Name;
    std::string_view ClassName;
    // A timer has no place on the window.
    std::optional<TRect> Bounds;
    std::string Settings;
    std::string_view Events;
};

TRect Box(int left, int top, int width, int height) {
    return TRect::FromSize(left, top, width, height);
}

const std::vector<TComponentRow>& MainWindowRows() {
    static const std::vector<TComponentRow> rows{
        {"Shape1", "TShape", Box(153, 6, 194, 324), ShapeSettings(BlackPen, TBrush{clBtnFace}), ""},
        {"Bevel2", "TBevel", Box(24, 104, 113, 113), BevelSettings(bsFrame, bsLowered), ""},
        {"PBWell", "TPaintBox", Box(155, 8, 190, 320), "", "OnClick OnPaint"},
        {"PBNextPiece", "TPaintBox", Box(32, 112, 97, 97), "", "OnPaint"},
        {"PBTitle", "TPaintBox", Box(8, 6, 141, 70), "", "OnPaint"},
        {"Label1", "TLabel", Box(24, 88, 113, 13),
         LabelSettings("Next Piece:", taCenter, true, false, BoldBlack), ""},
        {"Label2", "TLabel", Box(8, 272, 114, 13),
         LabelSettings("Left/Right arrows move.", taLeftJustify, true, false), ""},
        {"Label3", "TLabel", Box(8, 286, 86, 13),
         LabelSettings("Space/up rotates.", taLeftJustify, true, false), ""},
        {"Label4", "TLabel", Box(8, 300, 89, 13),
         LabelSettings("Down arrow drops.", taLeftJustify, true, false), ""},
        {"Label5", "TLabel", Box(8, 232, 31, 13),
         LabelSettings("Score:", taLeftJustify, true, false), ""},
        {"Label6", "TLabel", Box(8, 248, 29, 13),
         LabelSettings("Level:", taLeftJustify, true, false), ""},
        {"lblScore", "TLabel", Box(48, 232, 97, 13),
         LabelSettings("0", taLeftJustify, false, false), ""},
        {"lblLevel", "TLabel", Box(48, 248, 97, 13),
         LabelSettings("1", taLeftJustify, false, false), ""},
        {"Bevel1", "TBevel", Box(8, 264, 137, 2), BevelSettings(bsBox, bsLowered), ""},
        {"Bevel3", "TBevel", Box(8, 336, 337, 2), BevelSettings(bsBox, bsLowered), ""},
        {"Label7", "TLabel", Box(8, 344, 337, 13),
         LabelSettings("Crumlet-32 v1.0 by the Crumlet-32 authors.", taLeftJustify, false, false),
         ""},
        {"Label8", "TLabel", Box(8, 360, 325, 33),
         LabelSettings("The pipe-smoking face is the game's own artwork, drawn for Crumlet-32; "
                       "it shows no real person.",
                       taLeftJustify, false, true),
         ""},
        {"Label9", "TLabel", Box(8, 392, 337, 13),
         LabelSettings("www.crumlet-32.example", taCenter, false, false, BoldBlack), ""},
        {"TimerDrop", "TTimer", std::nullopt, TimerSettings(800, true), "OnTimer"},
    };
    return rows;
}

const std::vector<TComponentRow>& HelpWindowRows() {
    static const std::vector<TComponentRow> rows{
        {"Label2", "TLabel", Box(8, 8, 114, 13),
         LabelSettings("Left/Right arrows move.", taLeftJustify, true, false), ""},
        {"Label3", "TLabel", Box(8, 24, 86, 13),
         LabelSettings("Space/up rotates.", taLeftJustify, true, false), ""},
        {"Label4", "TLabel", Box(8, 36, 89, 13),
         LabelSettings("Down arrow drops.", taLeftJustify, true, false), ""},
    };
    return rows;
}

// Every component the window owns, in creation order, against the table; the controls among
// them are also the window's paint order.
void ExpectComponents(const TForm& form, const std::vector<TComponentRow>& rows) {
    const auto components = form.Components();
    ASSERT_EQ(components.size(), rows.size()) << form.Name;
    std::vector<TControl*> controls;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TComponentRow& row = rows[i];
        const TComponent& component = *components[i];
        SCOPED_TRACE(form.Name + " #" + std::to_string(i + 1) + " " + std::string(row.Name));
        EXPECT_EQ(component.Name, row.Name);
        EXPECT_EQ(component.ClassName(), row.ClassName);
        EXPECT_EQ(component.Owner(), &form);
        auto* control = dynamic_cast<TControl*>(components[i]);
        ASSERT_EQ(control != nullptr, row.Bounds.has_value());
        if (control != nullptr) {
            EXPECT_EQ(control->Parent(), &form);
            EXPECT_EQ(BoundsText(control->BoundsRect()), BoundsText(*row.Bounds));
            controls.push_back(control);
        }
        EXPECT_EQ(SettingsOf(component), row.Settings);
        EXPECT_EQ(EventsOf(component), row.Events);
    }
    EXPECT_EQ(form.Controls(), controls) << form.Name;
}

std::vector<std::string> NamesOf(const std::vector<TComponent*>& components) {
    std::vector<std::string> names;
    for (const TComponent* component : components) {
        names.push_back(component == nullptr ? "(empty)" : component->Name);
    }
    return names;
}

// Both windows made from the program's own resources, as start-up makes them.
class WindowDescriptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        Application->SetTitle("Crumlet-32");
        Application->CreateForm(FormCrumlet);
        Application->CreateForm(FormHelp);
        Calls = FormCrumlet->Calls;
    }

    // Before the session, whose end sets them back to null.
    TFormCrumlet* FormCrumlet = nullptr;
    TFormHelp* FormHelp = nullptr;
    THeadlessSession Session;
    std::shared_ptr<TCallLog> Calls;
};

TEST_F(WindowDescriptionsTest, BothWindowsHaveTheirPropertiesAndOnlyTheMainWindowHasEvents) {
    struct TWindowRow {
        const TForm* Form;
        std::string_view Name;
        std::string_view Caption;
        TPosition Position;
        // Kept even where the window is centred, and then not used.
        int Left, Top;
        int ClientWidth, ClientHeight;
        std::string_view Events;
    };
    const TWindowRow rows[] = {
        {FormCrumlet, "FormCrumlet", "Crumlet-32 v1.0", poScreenCenter, 214, 170, 353, 412,
         "OnCreate OnDestroy OnKeyDown"},
        {FormHelp, "FormHelp", "Help with Crumlet-32", poDesigned, 504, 342, 427, 273, ""},
    };
    for (const TWindowRow& row : rows) {
        SCOPED_TRACE(std::string(row.Name));
        const TForm& form = *row.Form;
        EXPECT_EQ(form.Name, row.Name);
        EXPECT_EQ(form.Caption(), row.Caption);
        EXPECT_EQ(form.BorderStyle(), bsDialog);
        EXPECT_EQ(form.Position(), row.Position);
        EXPECT_EQ(form.Left(), row.Left);
        EXPECT_EQ(form.Top(), row.Top);
        EXPECT_EQ(form.ClientWidth(), row.ClientWidth);
        EXPECT_EQ(form.ClientHeight(), row.ClientHeight);
        EXPECT_EQ(ColourText(form.Color()), ColourText(clBtnFace));
        EXPECT_EQ(FontText(form.Font()), FontText(WindowFont));
        EXPECT_EQ(form.PixelsPerInch, 96);
        EXPECT_EQ(form.TextHeight, 13);
        EXPECT_EQ(EventsOf(form), row.Events);
    }
    EXPECT_EQ(Application->MainForm(), FormCrumlet);
}

TEST_F(WindowDescriptionsTest, TheMainWindowOpensAsACentredDialogAndTheHelpWindowStaysHidden) {
    Session.Start();
    const TWindowRequest& request = Session.MainWindow().Request();
    EXPECT_EQ(request.Caption, "Crumlet-32 v1.0");
    EXPECT_EQ(request.ClientWidth, 353);
    EXPECT_EQ(request.ClientHeight, 412);
    EXPECT_EQ(request.BorderStyle, bsDialog);
    EXPECT_EQ(request.Position, poScreenCenter);
    EXPECT_EQ(Session.Backend().WindowsOpened(), 1);
    EXPECT_FALSE(FormHelp->Visible());
}

TEST_F(WindowDescriptionsTest, TheMainWindowHasItsNineteenComponentsInOrder) {
    ExpectComponents(*FormCrumlet, MainWindowRows());
}

TEST_F(WindowDescriptionsTest, TheHelpWindowHasItsThreeLabelsInOrder) {
    ExpectComponents(*FormHelp, HelpWindowRows());
}

TEST_F(WindowDescriptionsTest, EveryDeclaredFieldHoldsTheControlOfItsName) {
    EXPECT_EQ(NamesOf(FormCrumlet->DeclaredFields()),
              (std::vector<std::string>{"PBWell", "PBNextPiece", "Bevel2", "TimerDrop", "PBTitle",
                                        "Shape1", "Label1", "Label2", "Label3", "Label4", "Label5",
                                        "Label6", "lblScore", "lblLevel", "Bevel1", "Bevel3",
                                        "Label7", "Label8", "Label9"}));
    EXPECT_EQ(NamesOf(FormHelp->DeclaredFields()),
              (std::vector<std::string>{"Label2", "Label3", "Label4"}));
}

// Each bound event, raised the way the loop raises it, reaches the handler of its name with its
// own component as the sender; the other paint boxes ignore clicks.
TEST_F(WindowDescriptionsTest, EachEventRunsTheHandlerItNames) {
    EXPECT_EQ(*Calls, TCallLog{"FormCreate FormCrumlet"});
    EXPECT_TRUE(FormCrumlet->TimerDrop->Running()) << "the drop timer counts from the reading";

    Session.Start();
    EXPECT_EQ(*Calls, (TCallLog{"FormCreate FormCrumlet", "PBWellPaint PBWell",
                                "PBNextPiecePaint PBNextPiece", "PBTitlePaint PBTitle"}));

    const auto clickMiddleOf = [this](const TControl* control) {
        const TRect box = control->BoundsRect();
        Session.Click((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
    };
    Calls->clear();
    Session.KeyDown(VK_DOWN, {ssAlt});
    clickMiddleOf(FormCrumlet->PBWell);
    clickMiddleOf(FormCrumlet->PBNextPiece);
    clickMiddleOf(FormCrumlet->PBTitle);
    EXPECT_EQ(*Calls, (TCallLog{"FormKeyDown FormCrumlet 40", "PBWellClick PBWell"}));

    Calls->clear();
    Session.AdvanceTime(799);
    EXPECT_EQ(*Calls, TCallLog{}) << "no tick before 800 ms";
    Session.AdvanceTime(1);
    EXPECT_EQ(*Calls, TCallLog{"TimerDropTimer TimerDrop"});

    Calls->clear();
    Application->Shutdown();
    EXPECT_EQ(*Calls, TCallLog{"FormDestroy FormCrumlet"});
}

// The credit lines are the game's own wording, held word for word in the table above so that
// they name nothing but the game and its authors; the address can never belong to anybody.
TEST_F(WindowDescriptionsTest, TheCreditLinesNameOnlyTheGame) {
    for (const TLabel* credit : {FormCrumlet->Label7, FormCrumlet->Label8, FormCrumlet->Label9}) {
        EXPECT_FALSE(credit->Caption().empty()) << credit->Name;
    }
    EXPECT_TRUE(FormCrumlet->Label9->Caption().ends_with(".example"))
        << FormCrumlet->Label9->Caption();
}

// A caption wider than its box would be clipped, since a label keeps the size it was given.
TEST_F(WindowDescriptionsTest, EveryCaptionFitsItsBoxInTheFontItIsDrawnWith) {
    for (const TForm* form : std::initializer_list<const TForm*>{FormCrumlet, FormHelp}) {
        for (TControl* control : form->Controls()) {
            auto* label = dynamic_cast<TLabel*>(control);
            if (label == nullptr) {
                continue;
            }
            SCOPED_TRACE(form->Name + "." + label->Name + " '" + label->Caption() + "'");
            TCanvas& canvas = label->Canvas();
            canvas.Font = label->Font();
            const std::vector<std::string> lines =
                label->WordWrap()
                    ? WrapText(label->Caption(), label->Width(),
                               [&canvas](std::string_view line) { return canvas.TextWidth(line); })
                    : std::vector<std::string>{label->Caption()};
            for (const std::string& line : lines) {
                EXPECT_LE(canvas.TextWidth(line), label->Width()) << line;
            }
            EXPECT_LE(static_cast<int>(lines.size()) * canvas.TextHeight(label->Caption()),
                      label->Height())
                << lines.size() << " lines";
        }
    }
}

} // namespace
