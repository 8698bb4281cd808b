/*
 * Checks that a text description of a window is read into a form object, or refused with an exact
 * message. Two small forms supply the binding tables through which names in a description reach
 * C++ fields and methods. One full description exercises the successful path, and its resulting
 * properties, handlers and ownership are inspected. A table of faulty texts then drives a
 * parameterised test that compares the whole error and expects no form to be left behind. The
 * closing tests cover colour names, the limits of valid UTF-8 and the size limit.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "platform/controls.h"
#include "platform/form_bindings.h"
#include "platform/timer.h"

namespace {

using namespace std::string_literals;

// One of each kind of control, and a handler of each kind.
class TReaderForm : public TForm {
public:
    // Reading the description fills these pointers through the Field entries in Bindings(). They
    // start null, and a bound field must have its object: the table below expects an error when
    // one is absent.
    TShape* Shape1 = nullptr;
    TBevel* Bevel1 = nullptr;
    TPaintBox* Box = nullptr;
    TLabel* Plain = nullptr;
    TLabel* Bold = nullptr;
    TTimer* Tick = nullptr;
    // Created shows that OnCreate really ran while the form was made. Clicks counts calls of
    // BoxClick, which serves both the box's OnClick and the timer's OnTimer, so a timer tick would
    // raise it too.
    int Created = 0;
    int Clicks = 0;

    void FormCreate(TObject*) { ++Created; }
    void BoxClick(TObject*) { ++Clicks; }
    // The body is empty because the tests only check that it can be bound. What matters is its
    // signature, which makes it a key handler rather than a notify handler like the two above.
    void FormKeyDown(TObject*, WORD&, TShiftState) {}

    // The table is built on the first call and shared by later ones. The strings are what a
    // description is matched against, so a renamed member needs its string here and the
    // description text kept in step.
    static const TFormBindings& Bindings() {
        static const TFormBindings bindings{
            "TReaderForm",
            {Field("Shape1", &TReaderForm::Shape1), Field("Bevel1", &TReaderForm::Bevel1),
             Field("Box", &TReaderForm::Box), Field("Plain", &TReaderForm::Plain),
             Field("Bold", &TReaderForm::Bold), Field("Tick", &TReaderForm::Tick)},
            {Handler("FormCreate", &TReaderForm::FormCreate),
             Handler("BoxClick", &TReaderForm::BoxClick),
             Handler("FormKeyDown", &TReaderForm::FormKeyDown)}};
        return bindings;
    }
};

constexpr std::string_view ReaderDescription = R"(object ReaderForm: TReaderForm
  // Everything a window description can say, once.
  Left = 504
  Top = -3
  Caption = 'It''s a test'
  BorderStyle = bsDialog
  Position = poScreenCenter
  ClientWidth = 120
  ClientHeight = 90
  Color = clWhite
  Font.Name = 'Liberation Sans'
  Font.Height = -11
  Font.Color = clBtnShadow
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  OnKeyDown = FormKeyDown
  object Shape1: TShape
    Left = 10
    Top = 6
    Width = 50
    Height = 40
    Shape = stRectangle
    Pen.Color = clFuchsia
    Pen.Width = 2
    Brush.Color = clBtnFace
  end
  object Bevel1: TBevel
    Left = 1
    Top = 2
    Width = 30
    Height = 2
    Shape = bsFrame
    Style = bsRaised
  end
  object Box: TPaintBox
    Left = 12
    Top = 8
    Width = 46
    Height = 36
    OnClick = BoxClick
  end
  object Plain: TLabel
    Left = 0
    Top = 50
    Width = 60
    Height = 13
    Caption = 'Score:'
    AutoSize = False
  end
  object Bold: TLabel
    Left = 0
    Top = 64
    Width = 100
    Height = 26
    Caption = 'Next Piece:'
    Alignment = taCenter
    WordWrap = True
    Font.Style = [fsBold, fsItalic]
  end
  object Tick: TTimer
    Interval = 800
    OnTimer = BoxClick
  end
end
)";

// Adds nothing to the headless fixture but a suite name, under which the tests of successful
// reading are grouped.
class ReadDescriptionTest : public HeadlessTest {};

TEST_F(ReadDescriptionTest, SetsEveryKindOfPropertyAndBindsByName) {
    auto* form = Make<TReaderForm>(ReaderDescription);

    EXPECT_EQ(form->Name, "ReaderForm");
    EXPECT_EQ(form->Caption(), "It's a test");
    EXPECT_EQ(form->Left(), 504);
    EXPECT_EQ(form->Top(), -3);
    EXPECT_EQ(form->BorderStyle(), bsDialog);
    EXPECT_EQ(form->Position(), poScreenCenter);
    EXPECT_EQ(form->ClientWidth(), 120);
    EXPECT_EQ(form->ClientHeight(), 90);
    EXPECT_EQ(form->Color(), clWhite);
    EXPECT_EQ(form->Font().Name, "Liberation Sans");
    // The description says clBtnShadow. Comparing with RGB(128, 128, 128) pins the colour behind
    // the name, which a comparison with the constant alone would not do.
    EXPECT_EQ(form->Font().Color, RGB(128, 128, 128));
    EXPECT_EQ(form->Created, 1);
    // FormKeyDown leaves no trace when called, so the test can only ask whether the event has a
    // handler.
    EXPECT_TRUE(form->OnKeyDown);

    // The rectangle holds edges, not sizes: Left 10 plus Width 50 gives the right edge 60, and Top
    // 6 plus Height 40 gives the bottom edge 46.
    EXPECT_EQ(form->Shape1->BoundsRect(), (TRect{10, 6, 60, 46}));
    EXPECT_EQ(form->Shape1->Pen().Color, RGB(255, 0, 255));
    EXPECT_EQ(form->Shape1->Pen().Width, 2);
    EXPECT_EQ(form->Shape1->Brush().Color, clBtnFace);
    // Shape is a property of both TShape and TBevel, with different values (stRectangle and
    // bsFrame), so a property name has to be looked up by the class of its object.
    EXPECT_EQ(form->Bevel1->Shape(), bsFrame);
    EXPECT_EQ(form->Bevel1->Style(), bsRaised);
    // ASSERT stops the test here if the event is unset, because the next line calls it.
    ASSERT_TRUE(form->Box->OnClick);
    form->Box->OnClick(form->Box);
    EXPECT_EQ(form->Clicks, 1);
    EXPECT_EQ(form->Plain->Caption(), "Score:");
    EXPECT_FALSE(form->Plain->AutoSize());
    EXPECT_EQ(form->Bold->Alignment(), taCenter);
    EXPECT_TRUE(form->Bold->WordWrap());
    EXPECT_EQ(form->Tick->Interval(), 800u);
    // The description gives the timer only an interval and a handler, and that is enough for it to
    // run.
    EXPECT_TRUE(form->Tick->Running());

    // Controls are the form's in the order listed; the timer is no control.
    ASSERT_EQ(form->Controls().size(), 5u);
    EXPECT_EQ(form->Controls()[0], form->Shape1);
    EXPECT_EQ(form->Controls()[2], form->Box);
    EXPECT_EQ(form->Controls()[4], form->Bold);
    EXPECT_EQ(form->Tick->Owner(), form);
    // Components counts the timer as well: five controls and Tick make six. Tick comes last
    // because it is listed last.
    ASSERT_EQ(form->Components().size(), 6u);
    EXPECT_EQ(form->Components()[5], form->Tick);
}

TEST_F(ReadDescriptionTest, LabelFollowsTheFormFontUntilItSetsAFontPropertyOfItsOwn) {
    auto* form = Make<TReaderForm>(ReaderDescription);

    // Plain has no Font line at all, so it keeps ParentFont and shows the form's font unchanged.
    EXPECT_TRUE(form->Plain->ParentFont());
    EXPECT_EQ(form->Plain->Font(), form->Font());

    // A Font.* line turns ParentFont off and changes only what it names.
    EXPECT_FALSE(form->Bold->ParentFont());
    // Bold's description names only Font.Style. The name and colour checked next can therefore
    // only have come from the form, whose font lines are read before any of its objects.
    EXPECT_EQ(form->Bold->Font().Style, fsBold | fsItalic);
    EXPECT_EQ(form->Bold->Font().Name, "Liberation Sans");
    EXPECT_EQ(form->Bold->Font().Color, RGB(128, 128, 128));

    // Changing the form's font afterwards tells following from copying: Plain moves from height
    // -11 to -20, while Bold, with ParentFont off, stays at -11.
    TFont larger = form->Font();
    larger.Height = -20;
    form->SetFont(larger);
    EXPECT_EQ(form->Plain->Font().Height, -20);
    EXPECT_EQ(form->Bold->Font().Height, -11);
}

// The least a form needs for the refusal cases: one field to misname, mistype or leave out, and
// one handler of each kind, so that either can be bound to the wrong event.
class TSmallForm : public TForm {
public:
    TLabel* Label1 = nullptr;
    void FormCreate(TObject*) {}
    void FormKeyDown(TObject*, WORD&, TShiftState) {}

    static const TFormBindings& Bindings() {
        static const TFormBindings bindings{"TSmallForm",
                                            {Field("Label1", &TSmallForm::Label1)},
                                            {Handler("FormCreate", &TSmallForm::FormCreate),
                                             Handler("FormKeyDown", &TSmallForm::FormKeyDown)}};
        return bindings;
    }
};

struct TBadDescription {
    const char* Why;
    // A std::string rather than a C string, because one case holds a zero byte. That case uses the
    // s suffix so the text is not cut short there.
    std::string Text;
    std::string Message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TBadDescription. It makes a failing case show its short reason instead of a dump of the
// structure.
void PrintTo(const TBadDescription& bad, std::ostream* out) {
    *out << bad.Why;
}

// A description whose form properties start on line 2 and the label's on line 4.
std::string Small(const std::string& formLines, const std::string& labelLines) {
    return "object SmallForm: TSmallForm\n" +
           (formLines.empty() ? "  ClientWidth = 10\n" : formLines) + "  object Label1: TLabel\n" +
           labelLines + "  end\nend\n";
}

// Each row gives a reason, a text and the complete message, which begins with the resource name
// passed to CreateForm and the line. Neighbouring rows separate similar failures: 99999 is a valid
// number outside the range of ClientWidth, whereas -2147483649 is one below the smallest 32-bit
// value and fails as a number. When the label's 'end' is missing, the only 'end' closes the label,
// so the form is the one reported as unclosed, on the last line.
const TBadDescription BadDescriptions[] = {
    {"empty", "", "TTESTFORM:1: the description is empty; it must hold one 'object' block"},
    {"only comments", "// nothing\n\n",
     "TTESTFORM:1: the description is empty; it must hold one 'object' block"},
    {"no object line", "Caption = 'x'\n",
     "TTESTFORM:1: expected 'object' to begin the description, found 'Caption'"},
    {"object line without class", "object SmallForm\nend\n",
     "TTESTFORM:1: an object line reads 'object Name: TClass'"},
    {"description of another class", "object SmallForm: TOtherForm\nend\n",
     "TTESTFORM:1: the description is of TOtherForm, but is read into a TSmallForm"},
    {"unknown form property", Small("  Colour = clRed\n", ""),
     "TTESTFORM:2: unknown property 'Colour' for TSmallForm"},
    {"unknown control property", Small("", "    Capton = 'x'\n"),
     "TTESTFORM:4: unknown property 'Capton' for TLabel"},
    {"property of another class", Small("", "    OnPaint = FormCreate\n"),
     "TTESTFORM:4: unknown property 'OnPaint' for TLabel"},
    {"unknown class", "object SmallForm: TSmallForm\n  object Label1: TButton\n  end\nend\n",
     "TTESTFORM:2: unknown class 'TButton' for 'Label1'"},
    {"unknown field", "object SmallForm: TSmallForm\n  object Label2: TLabel\n  end\nend\n",
     "TTESTFORM:2: unknown field 'Label2': TSmallForm declares no such field"},
    {"field of another kind",
     "object SmallForm: TSmallForm\n  object Label1: TPaintBox\n  end\nend\n",
     "TTESTFORM:2: field 'Label1' of TSmallForm is a TLabel, not a TPaintBox"},
    {"field without its control", "object SmallForm: TSmallForm\n  ClientWidth = 5\nend\n",
     "TTESTFORM:3: field 'Label1' (TLabel) of TSmallForm has no object in the description"},
    {"control named twice",
     "object SmallForm: TSmallForm\n  object Label1: TLabel\n  end\n  object Label1: TLabel\n"
     "  end\nend\n",
     "TTESTFORM:4: 'Label1' is named twice, first on line 2"},
    {"control holding a control", Small("", "    object Inner: TLabel\n    end\n"),
     "TTESTFORM:4: 'Label1' is a TLabel and cannot hold other objects"},
    {"unknown handler", Small("  OnCreate = FormCreat\n", ""),
     "TTESTFORM:2: unknown handler 'FormCreat' for 'OnCreate': TSmallForm binds no method of "
     "that name"},
    {"handler given as a string", Small("  OnCreate = 'FormCreate'\n", ""),
     "TTESTFORM:2: 'OnCreate' names a method of TSmallForm, written as a name"},
    {"key event bound to a notify handler", Small("  OnKeyDown = FormCreate\n", ""),
     "TTESTFORM:2: 'OnKeyDown' needs a key handler (Sender, Key, Shift), but 'FormCreate' is a "
     "notify handler (Sender)"},
    {"notify event bound to a key handler", Small("  OnCreate = FormKeyDown\n", ""),
     "TTESTFORM:2: 'OnCreate' needs a notify handler (Sender), but 'FormKeyDown' is a key "
     "handler (Sender, Key, Shift)"},
    {"string for a number", Small("  ClientWidth = 'wide'\n", ""),
     "TTESTFORM:2: 'ClientWidth' needs a whole number, not a string"},
    {"number out of range", Small("  ClientWidth = 99999\n", ""),
     "TTESTFORM:2: 'ClientWidth' is 99999, outside 1 to 4096"},
    {"negative size", Small("", "    Width = -1\n"),
     "TTESTFORM:4: 'Width' is -1, outside 0 to 32767"},
    {"number past 32 bits", Small("  ClientWidth = 99999999999999999999999\n", ""),
     "TTESTFORM:2: a number is too large"},
    {"negative number past 32 bits", Small("  Left = -2147483649\n", ""),
     "TTESTFORM:2: a number is too large"},
    {"number running into letters", Small("  Left = 12px\n", ""),
     "TTESTFORM:2: a number runs into the letter 'p'"},
    {"not a boolean", Small("", "    AutoSize = Yes\n"),
     "TTESTFORM:4: 'AutoSize' needs True or False, not 'Yes'"},
    {"unknown enumeration value", Small("", "    Alignment = taMiddle\n"),
     "TTESTFORM:4: 'Alignment' is one of taLeftJustify, taRightJustify, taCenter, not "
     "'taMiddle'"},
    {"unknown colour", Small("", "    Font.Color = clPink\n"),
     "TTESTFORM:4: 'Font.Color' needs a colour name such as clBtnFace or clBlack, not 'clPink'"},
    {"colour the framework does not name", Small("", "    Font.Color = clNavy\n"),
     "TTESTFORM:4: 'Font.Color' needs a colour name such as clBtnFace or clBlack, not 'clNavy'"},
    {"font the program cannot draw", Small("", "    Font.Name = 'Comic'\n"),
     "TTESTFORM:4: 'Font.Name': there is no font named 'Comic': the program carries only 'MS "
     "Sans Serif' (drawn in Liberation Sans) and 'Liberation Sans'"},
    {"unknown font style", Small("", "    Font.Style = [fsBold, fsUnderline]\n"),
     "TTESTFORM:4: 'Font.Style' takes fsBold and fsItalic, not 'fsUnderline'"},
    {"style not a set", Small("", "    Font.Style = fsBold\n"),
     "TTESTFORM:4: 'Font.Style' needs a set of styles such as [fsBold], not 'fsBold'"},
    {"unclosed set", Small("", "    Font.Style = [fsBold\n"),
     "TTESTFORM:4: expected ',' or ']' in the set, found the end of the line"},
    {"set item not a name", Small("", "    Font.Style = [1]\n"),
     "TTESTFORM:4: expected a name in the set, found the number 1"},
    {"property set twice", Small("", "    Caption = 'a'\n    Caption = 'b'\n"),
     "TTESTFORM:5: 'Caption' is set twice, first on line 4"},
    {"missing '='", Small("", "    Caption 'x'\n"),
     "TTESTFORM:4: expected '=' after 'Caption', found a string"},
    {"missing value", Small("", "    Caption =\n"),
     "TTESTFORM:4: expected a value, found the end of the line"},
    {"two values", Small("", "    Caption = 'x' 'y'\n"),
     "TTESTFORM:4: expected the end of the line, found a string"},
    {"unclosed string", Small("", "    Caption = 'x\n"),
     "TTESTFORM:4: a string has no closing quote"},
    {"double quotes", Small("", "    Caption = \"x\"\n"), "TTESTFORM:4: unexpected character '\"'"},
    {"tab inside a string", Small("", "    Caption = 'a\tb'\n"),
     "TTESTFORM:4: a string holds the control character byte 0x09"},
    {"broken UTF-8", Small("", "    Caption = 'caf\xc3'\n"),
     "TTESTFORM:4: a string holds a byte that is not UTF-8 text"},
    {"overlong UTF-8", Small("", "    Caption = '\xc0\xaf'\n"),
     "TTESTFORM:4: a string holds a byte that is not UTF-8 text"},
    {"UTF-8 of a surrogate", Small("", "    Caption = '\xed\xa0\x80'\n"),
     "TTESTFORM:4: a string holds a byte that is not UTF-8 text"},
    {"UTF-8 beyond Unicode", Small("", "    Caption = '\xf4\x90\x80\x80'\n"),
     "TTESTFORM:4: a string holds a byte that is not UTF-8 text"},
    {"NUL byte", "object SmallForm: TSmallForm\n\0\nend\n"s,
     "TTESTFORM:2: unexpected character byte 0x00"},
    {"property after the controls",
     "object SmallForm: TSmallForm\n  object Label1: TLabel\n  end\n  ClientWidth = 5\nend\n",
     "TTESTFORM:4: a property line after the objects inside 'SmallForm'; its properties come "
     "first"},
    {"missing end of a control", "object SmallForm: TSmallForm\n  object Label1: TLabel\nend\n",
     "TTESTFORM:3: 'SmallForm' (begun on line 1) has no 'end'"},
    {"missing final end", "object SmallForm: TSmallForm\n  object Label1: TLabel\n  end\n",
     "TTESTFORM:3: 'SmallForm' (begun on line 1) has no 'end'"},
    {"text after the final end", Small("", "") + "end\n",
     "TTESTFORM:6: text after the final 'end' of 'SmallForm'"},
    {"trailing comment", Small("  ClientWidth = 5 // wide\n", ""),
     "TTESTFORM:2: unexpected character '/'"},
};

// WithParamInterface adds the table row to the ordinary headless fixture, so these cases run in
// the same surroundings as the other tests.
class BadDescriptionTest : public HeadlessTest,
                           public ::testing::WithParamInterface<TBadDescription> {};

TEST_P(BadDescriptionTest, IsRefusedWithAMessageNamingTheLine) {
    const TBadDescription& bad = GetParam();
    // Starts null so that the check after the catch can show that a failed read left no pointer
    // behind.
    TSmallForm* form = nullptr;
    try {
        Application->CreateForm(form, "TTESTFORM", bad.Text);
        // FAIL also returns from the test, so the checks below run only after a refusal.
        FAIL() << bad.Why << ": read without complaint";
    } catch (const EDescriptionError& error) {
        EXPECT_EQ(std::string(error.what()), bad.Message) << bad.Why;
    }
    EXPECT_EQ(form, nullptr) << "a form that failed to read must not be left in its global";
    // A failed form must not have become the main form either. This relies on no other form having
    // been made in the same test.
    EXPECT_EQ(Application->MainForm(), nullptr);
}

// Makes one test of each row, so one wrong message does not hide the results of the rest.
INSTANTIATE_TEST_SUITE_P(Table, BadDescriptionTest, ::testing::ValuesIn(BadDescriptions));

} // namespace

namespace {

// The names of colours are the framework's own, each the colour of its constant.
TEST_F(ReadDescriptionTest, KnowsTheColoursTheFrameworkNames) {
    // clNavy is deliberately not here: the table above expects it to be refused as a name the
    // framework lacks.
    const std::pair<std::string, TColor> colours[] = {
        {"clBlack", clBlack},           {"clWhite", clWhite},
        {"clFuchsia", clFuchsia},       {"clBtnFace", clBtnFace},
        {"clBtnShadow", clBtnShadow},   {"clBtnHighlight", clBtnHighlight},
        {"clWindowText", clWindowText},
    };
    for (const auto& [name, colour] : colours) {
        // The colour line takes the place of the filler line in Small, and each name gets a fresh
        // form, so no colour can carry over from the one before.
        auto* form = Make<TSmallForm>(Small("  Color = " + name + "\n", ""));
        EXPECT_EQ(form->Color(), colour) << name;
    }
}

// A string keeps its UTF-8 text as written, up to the edges of what is well-formed.
TEST_F(ReadDescriptionTest, ReadsUtf8TextUpToTheEdgesOfWhatIsWellFormed) {
    // Two of these sit directly below refused cases in the table: \xed\x9f\xbf comes just before
    // the surrogate \xed\xa0\x80, and \xf4\x8f\xbf\xbf just before \xf4\x90\x80\x80, which is
    // beyond Unicode.
    const std::string texts[] = {"caf\xc3\xa9", "\xe0\xa0\x80", "\xed\x9f\xbf", "\xf0\x90\x80\x80",
                                 "\xf4\x8f\xbf\xbf"};
    for (const std::string& text : texts) {
        auto* form = Make<TSmallForm>(Small("  Caption = '" + text + "'\n", ""));
        EXPECT_EQ(form->Caption(), text);
    }
}

// Nothing bounds a description but its size: the grammar and the window class bound the
// rest, so what was once refused for being too deep or too many is refused for what it is,
// and a long line or string reads whole.
TEST_F(ReadDescriptionTest, IsBoundedByItsGrammarItsWindowAndItsSize) {
    std::string deep = "object SmallForm: TSmallForm\n";
    for (int i = 0; i < 9; ++i) {
        deep += "object Label1: TLabel\n";
    }
    std::string longName = Small("  " + std::string(65, 'N') + " = 1\n", "");
    // 1 << 20 is 1048576, the limit itself, so the newlines added to a complete description take
    // it over by that description's length. Blank lines are otherwise harmless, which leaves size
    // as the only reason to refuse it.
    std::string huge = Small("", "") + std::string(1 << 20, '\n');
    std::string manyObjects = "object SmallForm: TSmallForm\n";
    for (int i = 0; i < 4100; ++i) {
        manyObjects += "  object Label1: TLabel\n  end\n";
    }
    const std::pair<std::string, std::string> cases[] = {
        {deep, "TTESTFORM:3: 'Label1' is a TLabel and cannot hold other objects"},
        {longName, "TTESTFORM:2: unknown property '" + std::string(65, 'N') + "' for TSmallForm"},
        {huge, "TTESTFORM:1: the description is larger than 1048576 bytes"},
        {manyObjects, "TTESTFORM:4: 'Label1' is named twice, first on line 2"},
    };
    for (const auto& [text, message] : cases) {
        TSmallForm* form = nullptr;
        try {
            Application->CreateForm(form, "TTESTFORM", text);
            // ADD_FAILURE, unlike FAIL, does not leave the function, so the remaining cases are
            // still tried.
            ADD_FAILURE() << "read without complaint; expected " << message;
        } catch (const EDescriptionError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }

    // The counterpart of the refusals: a single string of 5000 characters must come back complete.
    const std::string caption(5000, 'x');
    auto* form = Make<TSmallForm>(Small("  Caption = '" + caption + "'\n", ""));
    EXPECT_EQ(form->Caption(), caption);
}

} // namespace
