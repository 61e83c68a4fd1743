#pragma once
// What the library dialog tests share: a hook that names the categories and gives each an
// image, a recorder of message boxes, and running a modal dialog while a step works it.
#include "framework/app/afx_hook.h"
#include "framework/app/message_box.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tsx {

// The user clicks the radio button on its circle.
inline void ClickRadio(QRadioButton* b)
{
  QTest::mouseClick(b, Qt::LeftButton, {}, {5, b->height() / 2});
}

// Chooses a row of a combo as a user does: the row becomes current and is activated.
inline void ChooseRow(QComboBox* combo, int row)
{
  combo->setCurrentIndex(row);
  emit combo->activated(row);
}

class TCategoryTestHook : public TAfxHook
{
public:
  TCategoryTestHook()
  {
    for (size_t i = 0; i < images.size(); ++i) {
      images[i] = QImage(32, 32, QImage::Format_RGB32);
      images[i].fill(QColor::fromHsv(int(i) * 60, 200, 200));
    }
  }
  QImage* GetLibraryGroupImages(int16_t group) override
  {
    return group >= 0 && group < 5 ? &images[size_t(group)] : nullptr;
  }
  void GetLibraryGroupName(int16_t group, std::string& name) override
  {
    if (group >= 0 && group < 5) name = Names[size_t(group)];
  }
  void GetLibraryGroupTitle(int16_t group, std::string& title) override
  {
    if (group >= 0 && group < 5) title = std::string(Names[size_t(group)]) + " Library";
  }
  void GetSymbolGroupTitle(int16_t group, std::string& title) override
  {
    if (group >= 0 && group < 5) title = std::string(Names[size_t(group)]) + " Symbol";
  }
  static constexpr std::array<const char*, 5> Names{"General", "PCB Layout", "Circuit Diagram",
                                                    "System Block", "Clip Art"};
  std::array<QImage, 5> images;
};

struct TShownMessage
{
  std::string text;
  TMessageKind kind;
  TMessageButtons buttons;
};

// Records every message box while it lives; answers with `answer`.
class TMessageLog
{
public:
  explicit TMessageLog(int16_t answer = mrCancel) : answer(answer)
  {
    previous_ = SetMessageBoxHandler([this](const std::string& text, TMessageKind kind,
                                            TMessageButtons buttons, int32_t, int, int) {
      shown.push_back({text, kind, buttons});
      return this->answer;
    });
  }
  ~TMessageLog() { SetMessageBoxHandler(previous_); }
  std::vector<std::string> Texts() const
  {
    std::vector<std::string> texts;
    for (const TShownMessage& m : shown)
      texts.push_back(m.text);
    return texts;
  }
  int16_t answer;
  std::vector<TShownMessage> shown;

private:
  TMessageBoxHandler previous_;
};

// A queued step on a dialog; it is dropped, if it has not run yet, when this goes.
class TModalStep
{
public:
  TModalStep() : live(std::make_shared<bool>(true)) {}
  ~TModalStep() { *live = false; }
  TModalStep(TModalStep&&) = default;
  std::shared_ptr<bool> live;
};

namespace detail {
template <typename T>
void RunWhenModal(std::function<void(T&)> step, bool* shown, std::shared_ptr<bool> live, int tries)
{
  QTimer::singleShot(0, [step, shown, live, tries] {
    if (!*live) return;
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      *live = false;
      if (shown) *shown = true;
      step(*dialog);
    } else if (tries > 0) {
      RunWhenModal<T>(step, shown, live, tries - 1);
    }
  });
}
} // namespace detail

// Runs `step` on the modal dialog of type T once it is the active modal window (from the event
// loop, as a user would act on it); the step must close it. Steps queued for several dialogs
// that open one after the other each wait for their own. `shown` tells whether a T came.
template <typename T>
[[nodiscard]] TModalStep WhenModalShows(std::function<void(T&)> step, bool* shown = nullptr)
{
  TModalStep token;
  if (shown) *shown = false;
  detail::RunWhenModal<T>(std::move(step), shown, token.live, 1000);
  return token;
}

} // namespace tsx
