#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font_choice.h"
#include "platform/graphics/services.h"
#include "platform/headless/headless_session.h"
#include "recording_windows.h"
#include "window_dump.h"

namespace {

using recording_windows::TCallLog;
using recording_windows::TFormCrumlet;
using recording_windows::TFormHelp;

std::string ReadGoldenFile() {
    std::ifstream file(CRUMLET_WINDOWS_GOLDEN_FILE, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read the golden file " +
                                 std::string(CRUMLET_WINDOWS_GOLDEN_FILE));
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Every line where the two texts differ, numbered as in the golden file.
std::string Difference(const std::string& golden, const std::string& read) {
    const std::vector<std::string> expected = LinesOf(golden);
    const std::vector<std::string> actual = LinesOf(read);
    std::string difference;
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const std::string* want = i < expected.size() ? &expected[i] : nullptr;
        const std::string* got = i < actual.size() ? &actual[i] : nullptr;
        if (want != nullptr && got != nullptr && *want == *got) {
            continue;
        }
        difference += "line " + std::to_string(i + 1) +
                      ":\n  golden: " + (want != nullptr ? *want : "(no line)") +
                      "\n  read:   " + (got != nullptr ? *got : "(no line)") + "\n";
    }
    return difference;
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

// Every property of both windows and of every component they own, in creation order, with
// the events that are bound, against the checked-in dump; the dump's header says how to make
// it again after a deliberate change.
TEST_F(WindowDescriptionsTest, BothWindowsAreReadAsTheGoldenDumpHasThem) {
    const std::string golden = ReadGoldenFile();
    const std::string read = DumpWindows({FormCrumlet, FormHelp});
    EXPECT_TRUE(read == golden) << Difference(golden, read);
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

// The credit lines are the game's own wording, held word for word in the golden dump so that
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
            TFontFace& face = OpenFontFace(ChooseFont(label->Font()));
            const auto measure = [&face](std::string_view line) {
                return MeasureText(face, line);
            };
            const std::vector<std::string> lines =
                label->WordWrap() ? WrapText(label->Caption(), label->Width(), measure)
                                  : std::vector<std::string>{label->Caption()};
            for (const std::string& line : lines) {
                EXPECT_LE(measure(line), label->Width()) << line;
            }
            EXPECT_LE(static_cast<int>(lines.size()) * FaceHeight(face), label->Height())
                << lines.size() << " lines";
        }
    }
}

} // namespace
