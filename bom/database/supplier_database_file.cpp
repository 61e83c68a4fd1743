/*
 * Reads and writes the supplier database as one object stream and holds the single current
 * database in a static slot. A load builds a separate database and hands it over only when
 * complete; the callers then put it in the slot, so a failed read leaves the one in use alone.
 * Load and save failures leave as EAbort, which the start-up and replace functions catch around
 * the load but not around a save.
 */
#include "bom/database/supplier_database_file.h"

#include "framework/app/message_box.h"
#include "framework/app/program_files.h"
#include "framework/app/progress.h"
#include "framework/app/wait_cursor.h"
#include "framework/stream/persistent.h"
#include "pcb/copper/pcb_defaults.h"
#include "platform/byte_stream.h"

#include <QtGlobal>

namespace tsx {

namespace {

// The static is made at the first call, so whoever asks first already finds an empty database,
// whatever the order of start-up.
std::unique_ptr<TBoMDatabase>& CurrentSlot()
{
  static std::unique_ptr<TBoMDatabase> current = std::make_unique<TBoMDatabase>();
  return current;
}

// The status and progress display of a database load or save, ended in every case.
class TDatabaseFileStatus
{
public:
  TDatabaseFileStatus(const std::string& caption, const std::string& text)
  {
    BeginProgress(caption);
    SetProgressText(text);
  }
  ~TDatabaseFileStatus()
  {
    EndProgress();
    ShowStatusText("");
  }
  // A copy would end the same progress display a second time.
  TDatabaseFileStatus(const TDatabaseFileStatus&) = delete;
  TDatabaseFileStatus& operator=(const TDatabaseFileStatus&) = delete;
};

} // namespace

TBoMDatabase& CurrentSupplierDatabase()
{
  return *CurrentSlot();
}

void SetCurrentSupplierDatabase(std::unique_ptr<TBoMDatabase> db)
{
  // CurrentSupplierDatabase dereferences the slot without a test, so null must never get in.
  Q_ASSERT(db); // there is always a current database
  // The old database is freed here; references taken earlier from CurrentSupplierDatabase dangle
  // from now on.
  CurrentSlot() = std::move(db);
}

std::string SupplierDatabasePath()
{
  return FindFileIgnoringCase(ProgramFolder(), SupplierDatabaseFileName);
}

std::unique_ptr<TBoMDatabase> LoadSupplierDatabase(const std::string& path, bool showMessages)
{
  // Comes before any reading because the stream has to know the classes it is to create.
  RegisterBoMDatabaseClasses();
  TWaitCursorScope wait;
  TDatabaseFileStatus status("Loading", "Loading database file " + path + "...");
  TMemoryStream mem;
  try {
    // The whole file goes into memory first, which keeps a file that cannot be read apart from one
    // whose content is bad; each has its own message.
    mem = TMemoryStream(ReadFileBytes(path));
  } catch (const ETsxError&) {
    ResetWaitCursor();
    if (showMessages)
      ShowMessageBox("Unable to locate database file '" + path + "'", mkError, mbCancel);
    throw EAbort();
  }
  try {
    // The read frees everything it made when it fails, so nothing half-read ever escapes.
    return ReadRootObject<TBoMDatabase>(mem);
  } catch (const std::exception&) {
    ResetWaitCursor();
    if (showMessages) ShowMessageBox("Unable to load this database file", mkError, mbCancel);
    throw EAbort();
  }
}

void SaveSupplierDatabase(const std::string& path, const TBoMDatabase& db)
{
  RegisterBoMDatabaseClasses();
  TWaitCursorScope wait;
  TDatabaseFileStatus status("Saving", "Saving database file " + path + "...");
  try {
    TSafeFileStream file(path, false);
    {
      // The inner block ends the object streaming before the file is committed. An exception in
      // Store skips Commit, and without it the previous file is not replaced.
      TObjectStreamingScope scope;
      // Storing only reads the database; the stream's interface is not const.
      const_cast<TBoMDatabase&>(db).Store(file);
    }
    file.Commit();
  } catch (const std::exception& e) {
    const auto* write = dynamic_cast<const EStreamWriteError*>(&e);
    qWarning("Supplier database not saved: %s", write ? write->Reason.c_str() : e.what());
    // The wait scope is still alive inside this handler, so the cursor is only suspended for the
    // message and its state put back afterwards.
    const int16_t waiting = SuspendWaitCursor();
    ShowMessageBox("Unable to save the component supplier database file '" + path +
                       "'. The disk may be full; the previous file has been kept.",
                   mkError, mbCancel);
    ResumeWaitCursor(waiting);
    throw EAbort();
  }
}

void SaveStartupSupplierDatabase()
{
  SaveSupplierDatabase(SupplierDatabasePath(), CurrentSupplierDatabase());
}

void SaveSupplierDatabaseAs(const std::string& path)
{
  SaveSupplierDatabase(path, CurrentSupplierDatabase());
}

void ReadStartupSupplierDatabase()
{
  try {
    SetCurrentSupplierDatabase(LoadSupplierDatabase(SupplierDatabasePath(), true));
  } catch (const std::exception&) {
    const int16_t waiting = SuspendWaitCursor();
    ShowMessageBox("Unable to read component supplier database", mkError, mbCancel);
    ResumeWaitCursor(waiting);
    SetCurrentSupplierDatabase(std::make_unique<TBoMDatabase>());
  }
}

bool ReplaceSupplierDatabase(const std::string& path)
{
  std::unique_ptr<TBoMDatabase> loaded;
  try {
    loaded = LoadSupplierDatabase(path, true);
  } catch (const std::exception&) {
    ShowMessageBox("Unable to read component supplier database file", mkError, mbCancel);
    return false;
  }
  SetCurrentSupplierDatabase(std::move(loaded));
  // A failed save leaves here as EAbort after its own message. By then the new database is already
  // current, and neither the success message nor the answer true is reached.
  SaveStartupSupplierDatabase();
  if (PcbDefaults().InfoMessages)
    ShowMessageBox("Component supplier database successfully updated", mkInformation, mbOK);
  return true;
}

} // namespace tsx
