/*
 * Reads the DEFAULT.ZQZ beside the test program twice: first as raw bytes, to check the class id
 * at its head, then through the document loader, to compare page size, margins, settings, page
 * count and title with those expected of an empty document. The document classes are registered
 * before the load, and the loaded document is freed before the deferred releases are run.
 */
#include "framework/app/program_files.h"
#include "framework/document/document.h"
#include "shell/document/tdocument.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include <memory>
#include <string>

namespace tsx {
namespace {

// A4 in document units (1/36 mm).
constexpr TPoint A4Page{210 * 36, 297 * 36};

TEST(DefaultDocument, TheLaidOutTemplateIsAnEmptyA4DocumentWithTheBuiltInDisplaySettings)
{
  const std::string path =
      FindFileIgnoringCase(QCoreApplication::applicationDirPath().toStdString(), "DEFAULT.ZQZ");
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly))
      << path << " is missing: the build writes DEFAULT.ZQZ beside the programs";
  const QByteArray head = file.read(2);
  ASSERT_EQ(head.size(), 2);
  // The id is stored low byte first: the bytes 34 12 in hex read as 0x1234.
  EXPECT_EQ(uint8_t(head[0]) | uint8_t(head[1]) << 8, DocumentClassId)
      << "the record is of the program's document class";

  InitDocumentModule();
  RegisterShellDocumentClasses();
  TAfxDocument::TLoadOptions options;
  options.caption = "default document";
  options.setFileName = false;
  std::unique_ptr<TAfxDocument> loaded(TAfxDocument::LoadFromFile(path, options));
  auto* doc = dynamic_cast<TDocument*>(loaded.get());
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->PageSize, A4Page);
  EXPECT_EQ(doc->Margins, TRect(0, 0, 0, 0)) << "printable to the edges of the page";
  EXPECT_TRUE(doc->PageFitsPrinter) << "as every new document";
  EXPECT_TRUE(doc->Settings == TDocumentSettings{}) << "the built-in display settings block";
  ASSERT_EQ(doc->Pages.size(), 1u);
  EXPECT_TRUE(doc->FirstPage()->Objects.empty());
  EXPECT_EQ(doc->Title, "");
  loaded.reset();
  FreeDeferredReleases();
}

} // namespace
} // namespace tsx
