// How a Make PCB run ends: the display style its option names (the five choices are display
// styles 0, 1, 2, 4 and 5) and the success message, both only while information messages are on.
#include "make_pcb_fixture.h"

#include "import/make_pcb/make_pcb_shell_service.h"

namespace tsx {
namespace {

// Runs one whole conversion for each table row with a recording shell installed, then compares the
// styles applied and the messages shown with that row. The shell answers whether information
// messages are on and notes the styles it is given in a vector owned by the test, which can still
// be read after the shell itself has been handed over. The connections are compared in every row,
// as neither setting may change the layout.
class TRecordingShell : public TMakePcbShellService
{
public:
  explicit TRecordingShell(bool infoMessages, std::vector<int>& styles)
      : infoMessages_(infoMessages), styles_(styles)
  {
  }
  bool InfoMessagesOn() override { return infoMessages_; }
  void ApplyDisplayStyle(TAfxDocumentView&, int16_t style) override { styles_.push_back(style); }

private:
  bool infoMessages_;
  std::vector<int>& styles_;
};

class MakePcbClosing : public MakePcbFixture
{
protected:
  void TearDown() override
  {
    // The installed shell still refers to the `styles` of a loop pass that is over by now, so it
    // is replaced before another conversion could write through it.
    InstallMakePcbShellService(nullptr);
    MakePcbFixture::TearDown();
  }
};

TEST_F(MakePcbClosing, TheChosenStyleAndTheMessageFollowOnlyWithInformationMessages)
{
  struct TCase
  {
    int16_t style;
    bool useStyle;
    bool infoMessages;
    std::vector<int> applied;
    std::vector<std::string> shown;
  };
  const std::vector<std::string> success{"PCB layout successfully converted"};
  // The option numbers the choices, so 3 gives style 4 and 4 gives style 5.
  const TCase cases[] = {
      {0, true, true, {0}, success},  {1, true, true, {1}, success},
      {2, true, true, {2}, success},  {3, true, true, {4}, success},
      {4, true, true, {5}, success},  {4, false, true, {}, success},
      {4, true, false, {}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << (c.useStyle ? "" : " unused")
                                    << (c.infoMessages ? "" : ", no information messages"));
    // The framework has already run SetUp once; each pass closes that state and starts with an
    // empty circuit, no expected wires and default options.
    TearDown();
    SetUp();
    std::vector<int> styles;
    InstallMakePcbShellService(std::make_unique<TRecordingShell>(c.infoMessages, styles));
    CircuitDiagramOptions().Style = c.style;
    CircuitDiagramOptions().UseStyle = c.useStyle;
    TAfxSymbolObj* r = AddPart("Resistor", {0, 0}, 1).front();
    TAfxSymbolObj* led = AddPart("LED (Red)", {1800, 0}, 1).front();
    Wire(*r, 2, *led, 1);
    Convert();
    EXPECT_EQ(styles, c.applied);
    EXPECT_EQ(Texts(), c.shown);
    EXPECT_EQ(NetPairs(), wired) << "the layout is made either way";
  }
}

} // namespace
} // namespace tsx
