#include "shell/options/default_circuit.h"

#include "framework/app/default_document.h"
#include "framework/app/message_box.h"
#include "framework/app/program_files.h"
#include "framework/document/document.h"
#include "framework/forms/password_dialogs.h"
#include "shell/document/document_copy.h"
#include "shell/options/general_options.h"

namespace tsx {

void UpdateDefaultCircuit()
{
  if (!CheckOptionsPassword()) return;
  if (ShowMessageBox("The default circuit is about to be updated with the current circuit. Do "
                     "you wish to continue?",
                     mkQuestion, mbYes | mbNo | mbHelp, DefaultCircuitHelp) != mrYes)
    return;
  TAfxDocument* doc = ActiveDocument();
  if (!doc) return;
  // The file as it is named now, whatever its case; a new one takes the name as written.
  const std::string path = FindFileIgnoringCase(ProgramFolder(), DefaultDocumentName);
  if (!SaveDocumentCopy(*doc, path, "default document " + doc->Title)) return;
  if (GeneralOptions.InfoMsgs)
    ShowMessageBox("Default circuit successfully updated", mkInformation, mbOK);
}

} // namespace tsx
