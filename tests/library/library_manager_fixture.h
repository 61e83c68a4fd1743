#pragma once
// The manager's tests: a program folder of their own with its LIBRARY folder, the manager reset
// around each test, message boxes recorded and answered, small documents to store as items.
#include "framework/app/message_box.h"
#include "framework/app/program_files.h"
#include "framework/document/document.h"
#include "library/file/item_record.h"
#include "library/manager/library_manager.h"

#include "library_test_files.h"

#include <functional>

namespace tsx {

struct TShownMessage
{
  std::string text;
  TMessageKind kind;
  TMessageButtons buttons;
};

class LibraryManagerFixture : public LibraryFolderFixture
{
protected:
  void SetUp() override
  {
    LibraryFolderFixture::SetUp();
    InitDocumentModule();
    ResetLibraryManager();
    SetProgramFolder(dir.path().toStdString());
    ASSERT_TRUE(QDir().mkpath(dir.filePath("LIBRARY")));
    previous_ = SetMessageBoxHandler([this](const std::string& text, TMessageKind kind,
                                            TMessageButtons buttons, int32_t, int, int) {
      messages.push_back({text, kind, buttons});
      return answer;
    });
  }
  void TearDown() override
  {
    SetMessageBoxHandler(previous_);
    ResetLibraryManager();
    documents.clear();
    FreeDeferredReleases();
    SetProgramFolder("");
  }

  std::string LibPath(const std::string& name) const { return LibraryFolder() + "/" + name; }

  // A library file in the LIBRARY folder with the title, category, shown flag and the items
  // (each a document titled by the given text).
  void MakeLibraryFile(const std::string& name, const std::string& title, int16_t category = 0,
                       bool shown = true, const std::vector<std::string>& items = {})
  {
    TAfxLibrary lib;
    lib.FilePath = LibPath(name);
    lib.Title = title;
    lib.Category = category;
    lib.Shown = shown;
    WriteLibraryHeader(lib, true);
    for (const std::string& item : items)
      AppendLibraryRecord(lib, DocumentRecordOf(item), item);
    for (size_t i = 0; i < lib.Items.size(); ++i)
      lib.Items[i]->Name = items[i];
    if (!items.empty()) WriteLibraryHeader(lib, false);
  }

  // A document with one empty page and the title; freed at the end of the test.
  TAfxDocument* MakeDocument(const std::string& title)
  {
    TAfxDocument* doc = TAfxDocument::CreateNew();
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    doc->Title = title;
    documents.emplace_back(doc);
    return doc;
  }

  std::vector<uint8_t> DocumentRecordOf(const std::string& title)
  {
    return DocumentRecordBytes(*MakeDocument(title));
  }

  std::vector<std::string> Texts() const
  {
    std::vector<std::string> out;
    for (const auto& m : messages)
      out.push_back(m.text);
    return out;
  }

  std::vector<TShownMessage> messages;
  int16_t answer = mrYes;
  std::vector<std::unique_ptr<TAfxDocument>> documents;

private:
  TMessageBoxHandler previous_;
};

} // namespace tsx
