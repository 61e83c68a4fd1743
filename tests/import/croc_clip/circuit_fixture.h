#pragma once
// Hand-made circuits of the program's own kinds at archive version 2: a list of other objects,
// the component list and the wire list, each a part list; the components read as their header
// alone (unlinked terminals), so any kind whose record is the header can be placed in one.
#include "../archive/archive_fixture.h"
#include "framework/document/test_objects.h"
#include "import/kinds/croc_clip_kind_registration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

namespace tsx {

class TCircuitBytes
{
public:
  // A component of a class whose record is the component header (after `before`): `terminals`
  // nil links, a word, its rectangle and four words.
  TCircuitBytes& Component(const std::string& name, int terminals, TRect r = {10, 20, 30, 40},
                           const TArchiveBytes& before = {})
  {
    TArchiveBytes record = before;
    for (int i = 0; i < terminals; ++i)
      record.Nil();
    record.Word(0).Word(uint16_t(r.left)).Word(uint16_t(r.top)).Word(uint16_t(r.right));
    record.Word(uint16_t(r.bottom)).Zeros(8);
    return Part(name, record);
  }
  // Any object, its record as given (without nested objects of their own classes).
  TCircuitBytes& Part(const std::string& name, const TArchiveBytes& record = {})
  {
    Begin(name);
    parts_.Append(record);
    return *this;
  }
  // A component whose record is the component header with terminal objects of its own, each
  // with its two end points as the rectangle given.
  TCircuitBytes& LinkedComponent(const std::string& name, const std::vector<TRect>& terminals)
  {
    Begin(name);
    for (const TRect& t : terminals) {
      Begin("CTerminal");
      parts_.Word(0).Word(uint16_t(t.left)).Word(uint16_t(t.top)).Word(uint16_t(t.right));
      parts_.Word(uint16_t(t.bottom)).Zeros(22);
    }
    parts_.Word(0).Word(10).Word(20).Word(30).Word(40).Zeros(8);
    return *this;
  }
  // The whole circuit. Table: 1 circuit class, 2 circuit, 3 part-list class, 4 the others, 5 the
  // component list, then the parts.
  std::vector<uint8_t> Bytes(uint16_t circuitSchema = TCrocClipCircuitObj::CircuitSchema) const
  {
    const size_t trailer = PartTrailerBytes(ArchiveV2);
    TArchiveBytes b;
    b.NewClass("CCircuit", circuitSchema);
    b.NewClass("CPart").Nil().Zeros(trailer);
    b.ClassRef(3).Append(parts_).Nil().Zeros(trailer);
    b.ClassRef(3).Nil().Zeros(trailer);
    return b.bytes;
  }

  // A "CText" object, which is no component.
  TCircuitBytes& Text()
  {
    return Part("CText", TArchiveBytes().Word(0).Zeros(8).String("note").Zeros(6));
  }

private:
  // The object's tag: a new class record the first time, a reference to its entry after.
  void Begin(const std::string& name)
  {
    if (const auto found = classes_.find(name); found != classes_.end()) {
      parts_.ClassRef(found->second);
      ++next_;
    } else {
      parts_.NewClass(name);
      classes_[name] = next_;
      next_ += 2;
    }
  }

  TArchiveBytes parts_;
  std::map<std::string, int> classes_;
  int next_ = 6; // the table index of the next entry
};

// A folder for the circuit files of one test.
struct TCircuitFiles
{
  QTemporaryDir dir;
  std::string Write(const std::vector<uint8_t>& bytes, const std::string& name = "circuit.ckt")
  {
    const QString path = QDir(dir.path()).filePath(QString::fromStdString(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    return path.toStdString();
  }
};

// The kinds registered into a list of the test's own and their own records holding their
// built-in aliases, as an import without the user's settings has them; emptied again after.
struct TBuiltInAliasesScope
{
  TImportComponentList list;
  TBuiltInAliasesScope()
  {
    RegisterCrocClipKinds(list);
    ApplyBuiltInAliases(list);
  }
  ~TBuiltInAliasesScope() { RegisterCrocClipKinds(list); }
};

} // namespace tsx
