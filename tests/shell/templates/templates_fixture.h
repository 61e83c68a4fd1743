#pragma once
// What the template tests share: a Template folder in the test's program folder, templates of
// the program's own document class written into it, and a message handler that answers each
// box as a user who goes ahead would, recording its text.
#include "shell/shell_fixture.h"

#include "drawing/shapes/rectangle_obj.h"
#include "framework/app/message_box.h"
#include "shell/templates/template_list.h"

#include <QDir>
#include <QFile>

#include <memory>
#include <string>
#include <vector>

namespace tsx {

inline QByteArray FileBytes(const std::string& path)
{
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The titles of the list, in its order.
inline std::vector<std::string> Titles()
{
  std::vector<std::string> out;
  for (const TTemplateItem& item : TemplateList())
    out.push_back(item.Title);
  return out;
}

// Yes to a question with Yes, OK to one with OK, else the given answer; every text recorded.
class TGoAheadAnswers
{
public:
  explicit TGoAheadAnswers(int16_t otherwise = mrCancel)
  {
    previous_ =
        SetMessageBoxHandler([this, otherwise](const std::string& text, TMessageKind,
                                               TMessageButtons buttons, int32_t help, int, int) {
          messages.push_back(text);
          helps.push_back(help);
          if (buttons & mbYes) return int16_t(yes ? mrYes : mrNo);
          if (buttons & mbOK) return int16_t(mrOk);
          return otherwise;
        });
  }
  ~TGoAheadAnswers() { SetMessageBoxHandler(previous_); }
  std::vector<std::string> messages;
  std::vector<int32_t> helps;
  bool yes = true; // the answer to Yes/No questions

private:
  TMessageBoxHandler previous_;
};

class TemplatesFixture : public ShellFixture
{
protected:
  void SetUp() override
  {
    ShellFixture::SetUp();
    TemplateList().clear();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Folder())));
  }
  void TearDown() override
  {
    TemplateList().clear();
    ShellFixture::TearDown();
  }

  std::string Folder() const { return ProgramDir() + "/Template"; }
  std::string PathOf(const std::string& name) const { return Folder() + "/" + name; }

  // A template with a rectangle on its page; its summary as given.
  std::string MakeTemplate(const std::string& name, const std::string& title,
                           const std::string& comments, const std::string& author = "Maker")
  {
    std::unique_ptr<TAfxDocument> doc(TAfxDocument::CreateNew());
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    auto shape = std::make_unique<TAfxRectangleObj>();
    shape->CreateRectangle({360, 360}, {1800, 1440});
    doc->AddObjectToPage(doc->FirstPage(), std::move(shape));
    doc->SetSummary(title, author, comments);
    const std::string path = PathOf(name);
    doc->SaveToFile(path, "", false, 0, false);
    doc.reset();
    FreeDeferredReleases();
    return path;
  }

  void WriteBytes(const std::string& name, const QByteArray& bytes)
  {
    QFile f(QString::fromStdString(PathOf(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
};

} // namespace tsx
