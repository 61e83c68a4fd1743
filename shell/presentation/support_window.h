#pragma once
// The support window (Help > Technical Support... and the about box's Support... button): whom
// to contact and where to read more.
#include <QDialog>

#include <string>
#include <vector>

class QFrame;
class QLabel;
class QTextEdit;

namespace tsx {

class TAfxBitBtn;
class TFramedProductPicture;

// Who answers support requests, one line per line feed.
extern const char* const SupportContactText;
extern const char* const SupportWebAddress;

// The memo's lines of a contact text: a line feed or a carriage return ends a line (so CR LF
// gives an empty line), characters 32-126 and 128-255 are kept, every other one is dropped, and
// a last line without its end is kept unless it is empty.
std::vector<std::string> ContactLines(const std::string& text);

class TSupportDlg : public QDialog
{
  Q_OBJECT

public:
  explicit TSupportDlg(QWidget* parent = nullptr);

  TFramedProductPicture* Picture;
  QLabel* l1;
  QTextEdit* m1;
  QLabel* l3;
  QFrame* b1;
  QLabel* l4;
  QLabel* l9;
  TAfxBitBtn* CancelBtn;

protected:
  void showEvent(QShowEvent* event) override;
};

// Shows the support window modally; freed afterwards.
void ShowSupportWindow();

} // namespace tsx
