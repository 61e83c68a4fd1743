#pragma once
// The help window's page view: it follows links and loads pictures only inside the help folder;
// anything else (another folder, another scheme) shows the contents page instead.
#include "shell/help/help_folder.h"

#include <QTextBrowser>

namespace tsx {

class THelpBrowser : public QTextBrowser
{
  Q_OBJECT
public:
  explicit THelpBrowser(QWidget* parent = nullptr);

  // The folder whose pages are shown; set before each request, since it may move.
  void SetFolder(THelpFolder folder);
  const THelpFolder& Folder() const { return folder_; }
  QVariant loadResource(int type, const QUrl& name) override;

protected:
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
  THelpFolder folder_;
};

} // namespace tsx
