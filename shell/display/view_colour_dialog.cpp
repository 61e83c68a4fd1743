/*
 * Edits fifteen colours of the active view, one box each. They travel in a TViewColours array
 * whose index has a fixed meaning: 0 to 3 are paper, background, grid and pin, and from 4 on
 * ColourLayers tells where each is kept in the view. Boxes, schemes, reading and writing all
 * depend on that order. Picking a scheme only fills the boxes; the view changes when OK or Apply
 * calls WriteToActiveView.
 */
#include "shell/display/view_colour_dialog.h"

#include "framework/app/message_box.h"
#include "framework/app/parts_bin_refresh.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_colour_combo_box.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "framework/document/document.h"
#include "shell/display/apply_buttons.h"
#include "shell/document/tdocument_view.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace tsx {

namespace {

constexpr int ColourHelpTopic = 1306;

struct TColourBox
{
  const char* Name;
  const char* Label;
};

// Entry i describes the box for colour i of a TViewColours. Entry 9, the solder side, belongs to
// ColourLayers[5], which is layer 4.
const std::array<TColourBox, ViewColourCount> ColourBoxes{{
    {"ColourPaper", "&Paper:"},
    {"ColourPaperMargin", "Backgr&ound:"},
    {"ColourGrid", "&Grid:"},
    {"ColourPin", "P&in:"},
    {"ColourNet", "&Net:"},
    {"ColourCircuitLine", "Circuit &Line:"},
    {"ColourCircuitFill", "Circuit &Fill:"},
    {"ColourCircuitJunc", "Circuit &Junction:"},
    {"ColourSilkBack", "Silk Screen (&Back):"},
    {"ColourSolderSide", "&Solder Side:"},
    {"ColourComponentSide", "&Component Side:"},
    {"ColourThrough", "&Through Both:"},
    {"ColourSilkFront", "Silk Screen (F&ront):"},
    {"ColourDrill", "&Drill Hole:"},
    {"ColourBoard", "&VazarAdiro:"},
}};

// The layer each colour from the fifth on edits.
constexpr std::array<int, 11> ColourLayers{16, 15, 14, -1, 2, 4, 8, 9, 11, 12, 1};

constexpr TColor White = RGB(255, 255, 255), Black = RGB(0, 0, 0), Grey = RGB(128, 128, 128),
                 Silver = RGB(192, 192, 192), Red = RGB(255, 0, 0), Green = RGB(0, 255, 0),
                 Blue = RGB(0, 0, 255), Yellow = RGB(255, 255, 0), Aqua = RGB(0, 255, 255),
                 Fuchsia = RGB(255, 0, 255), Olive = RGB(128, 128, 0), DarkGreen = RGB(0, 128, 0);

// Each row is in the order of ColourBoxes. The last two rows set a black and a white grid, while
// every display style sets a silver one, so a view using them is not recognised as showing any
// style.
const std::array<TViewColours, ColourSchemeCount> Schemes{{
    {White, Grey, Silver, Red, Green, Black, Aqua, Red, Black, Red, Green, Blue, Black, White,
     White},
    {White, Grey, Silver, Red, Green, Black, White, Black, White, Yellow, Yellow, Yellow, White,
     Black, DarkGreen},
    {Black, Grey, Silver, Fuchsia, Green, White, Blue, Red, Olive, Red, Blue, White, Yellow, Black,
     Grey},
    {White, Black, Black, Red, Green, Black, White, Black, Black, Black, Black, Black, Black, White,
     Silver},
    {Black, White, White, Red, Green, White, Black, White, White, White, White, White, White, Black,
     Grey},
}};

// Rounds down and has no lower limit: 120 dpi gives 20 and 72 dpi gives 12.
int ScaledItemHeight()
{
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
  return int(16 * dpi / 96.0);
}

TDocumentView* ActiveColourView()
{
  return dynamic_cast<TDocumentView*>(ActiveDocumentView());
}

} // namespace

TViewColours ReadViewColours(const TDocumentView& view)
{
  TViewColours c{};
  c[0] = view.PageColour;
  c[1] = view.DeskColour;
  c[2] = view.GridColour;
  c[3] = view.PinColour;
  for (size_t i = 0; i < ColourLayers.size(); ++i) {
    const int layer = ColourLayers[i];
    // A negative entry stands for the junction colour, which is a field of its own and not a
    // layer; at i = 3 it fills c[7].
    c[4 + i] = layer < 0 ? view.JunctionColour : view.LayerColours[size_t(layer)];
  }
  return c;
}

// The mirror of ReadViewColours: both must treat an index alike, or opening the dialog and
// pressing OK would swap colours. It only sets fields; repainting and saving are left to the
// caller.
void WriteViewColours(const TViewColours& c, TDocumentView& view)
{
  view.PageColour = c[0];
  view.DeskColour = c[1];
  view.GridColour = c[2];
  view.PinColour = c[3];
  for (size_t i = 0; i < ColourLayers.size(); ++i) {
    const int layer = ColourLayers[i];
    if (layer < 0)
      view.JunctionColour = c[4 + i];
    else
      view.LayerColours[size_t(layer)] = c[4 + i];
  }
}

TViewColours ColourScheme(int scheme)
{
  // A number out of range gives the nearest scheme: -1 gives the first row and 99 the last.
  return Schemes[size_t(std::clamp(scheme, 0, ColourSchemeCount - 1))];
}

TViewColourDlg::TViewColourDlg(QWidget* parent) : QDialog(parent)
{
  setWindowTitle("Colours");
  auto* layout = new QVBoxLayout(this);
  auto* schemeRow = new QHBoxLayout;
  auto* schemeLabel = new QLabel("Sch&eme:", this);
  cboColourQuick = new QComboBox(this);
  cboColourQuick->setObjectName("cboColourQuick");
  // The first entry is no scheme, and entry k stands for Schemes[k - 1]. A new scheme needs a name
  // here and a row there, at matching places.
  cboColourQuick->addItems({"(Custom)", "Normal (Default)", "Real World", "Corvane Classic",
                            "Mono (Black on White)", "Mono Inverted (White on Black)"});
  schemeLabel->setBuddy(cboColourQuick);
  schemeRow->addWidget(schemeLabel);
  schemeRow->addWidget(cboColourQuick, 1);
  layout->addLayout(schemeRow);

  auto* grid = new QGridLayout;
  const int itemHeight = ScaledItemHeight();
  for (size_t i = 0; i < ViewColourCount; ++i) {
    auto* label = new QLabel(ColourBoxes[i].Label, this);
    auto* box = new TAfxColourComboBox(this);
    box->setObjectName(ColourBoxes[i].Name);
    box->setMinimumHeight(itemHeight);
    label->setBuddy(box);
    // Eight colours to a pair of columns: colour 9 lands in row 1, with its label in column 2 and
    // its box in column 3.
    const int row = int(i % 8), column = int(i / 8) * 2;
    grid->addWidget(label, row, column);
    grid->addWidget(box, row, column + 1);
    Boxes[i] = box;
  }
  layout->addLayout(grid);

  const TApplyButtons buttons = AddApplyButtons(*this, *layout);
  BtnOK = buttons.OK;
  BtnCancel = buttons.Cancel;
  BtnApply = buttons.Apply;
  BtnHelp = buttons.Help;

  if (TDocumentView* view = ActiveColourView()) {
    const TViewColours shown = ReadViewColours(*view);
    for (size_t i = 0; i < ViewColourCount; ++i)
      Boxes[i]->SetColour(shown[i]);
  }
  // The dialog opens on "(Custom)" even when the view's colours equal one of the schemes.
  cboColourQuick->setCurrentIndex(0);

  // This signal comes only from the user's choice, and also when the same entry is chosen again,
  // so picking a scheme a second time restores boxes edited since.
  connect(cboColourQuick, &QComboBox::activated, this, [this](int index) {
    if (index <= 0) return;
    const TViewColours scheme = ColourScheme(index - 1);
    for (size_t i = 0; i < ViewColourCount; ++i)
      Boxes[i]->SetColour(scheme[i]);
  });
  // Unlike the style dialog there is nothing to check, so OK closes the dialog even when no view
  // was there to write to.
  connect(BtnOK, &QPushButton::clicked, this, [this] {
    WriteToActiveView();
    accept();
  });
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnApply, &QPushButton::clicked, this, [this] {
    WriteToActiveView();
    // The colours are in the view by now, and Cancel will not bring the old ones back.
    MakeCloseButton(*BtnCancel);
  });
  connect(BtnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(ColourHelpTopic); });
  ManageDialogShowing(*this);
}

TViewColours TViewColourDlg::ChosenColours() const
{
  TViewColours c{};
  for (size_t i = 0; i < ViewColourCount; ++i)
    c[i] = Boxes[i]->SelectedColor();
  return c;
}

void TViewColourDlg::WriteToActiveView()
{
  // Looked up at each write, since the view that was active when the boxes were filled need not be
  // the active one now.
  TDocumentView* view = ActiveColourView();
  if (!view) return;
  // The colours must be in the view before it is asked to repaint and to save its settings, as
  // both come after and concern the new values.
  WriteViewColours(ChosenColours(), *view);
  view->InvalidateAll();
  view->SaveDocumentSettings();
  RefreshPartsBin();
  UpdatePartsBinDisplayStyle();
}

void ShowColourDialog()
{
  // Without a view the boxes would have no colours to start from, so no dialog is shown.
  if (!ActiveColourView()) return;
  std::unique_ptr<TViewColourDlg> dialog;
  {
    // Ends with the inner block: exec() returns only when the dialog closes, and the wait cursor
    // must not last that long.
    TWaitCursorScope wait;
    dialog = std::make_unique<TViewColourDlg>(QApplication::activeWindow());
  }
  dialog->exec();
}

} // namespace tsx
