#pragma once
// The summary dialog: where a document lives, whether it has unsaved changes, and its title,
// author and comments for editing. OK stores the three texts in the document.
#include <QDialog>

class QLabel;

namespace tsx {

class TAfxBitBtn;
class TAfxDocument;
class TAfxEdit;
class TAfxMemo;

// Longest texts the document file stores, in characters (one Windows-1252 byte each).
constexpr int SummaryTitleMax = 80, SummaryAuthorMax = 80, SummaryCommentsMax = 255;

class TAfxSummaryInfoDlg : public QDialog
{
  Q_OBJECT

public:
  TAfxSummaryInfoDlg(TAfxDocument& doc, QWidget* parent = nullptr);

  TAfxDocument& Document;
  QLabel* FileNameLabel;
  QLabel* FileName;
  QLabel* DirectoryLabel;
  QLabel* Directory;
  QLabel* TitleLabel;
  TAfxEdit* TitleEdit;
  QLabel* AuthorLabel;
  TAfxEdit* AuthorEdit;
  QLabel* CommentsLabel;
  TAfxMemo* CommentsMemo;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* BtnHelp;

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FormShow();
};

// The dialog the document's EditSummaryInfo runs (installed by InstallFileDialogs).
void RunSummaryInfoDialog(TAfxDocument& doc, const std::string& caption);

} // namespace tsx
