#pragma once
// A window while it is open: its top-level widget, its controls and the
// toolkit's bookkeeping about it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include <QPointer>
#include <QWidget>

#include "forms/form_definition.h"
#include "forms/qt/realise/frame_metrics.h"

class QMenuBar;

namespace lanzhou::forms::qt {

struct LiveWindow;

// The top-level widget: the menu bar (when the window has menu items) above
// the client area that holds the controls.
class FormWindow : public QWidget {
public:
    explicit FormWindow(LiveWindow& live);
    LiveWindow& live() const { return live_; }
    QWidget* clientArea() const { return client_; }
    QMenuBar* menuBar() const { return menuBar_; }
    void replaceMenuBar(QMenuBar* menuBar);  // takes ownership
    // The client area gets exactly this size; the window grows by the menu
    // bar, at least its nominal height, more if the style draws it taller.
    void setClientSize(int width, int height);
    QSize clientSize() const;

    std::function<void()> onCloseRequest;        // the close box
    std::function<bool(bool next)> onFocusStep;  // Qt's own focus chain, redirected

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void layOut();
    LiveWindow& live_;
    QWidget* client_;
    QSize clientSize_;
    QMenuBar* menuBar_ = nullptr;
    QPointer<QWidget> lastFocus_;  // the control of the client area that had the focus last
};

// Brings a top-level window to the front and activates it.
void raiseWindow(QWidget& window);

// Restores a minimised window, then raises it.
void bringToFront(FormWindow& window);

struct LiveControl {
    UnitId id{};
    ControlKind kind = ControlKind::Label;
    UnitId parent{};  // 0: the client area
    QWidget* widget = nullptr;
    std::map<int, PropertyValue> values;  // the kind properties as last written
    std::string tag;
    int mousePointer = 0;
};

struct LiveWindow {
    std::uint64_t serial = 0;  // tells apart two openings of one definition
    WindowRef ref;
    FrameMetrics frame;
    bool hasMenuBar = false;
    FormDefinition saved;      // the definition as it was when loaded
    std::unique_ptr<FormWindow> widget;
    std::map<UnitId, LiveControl> controls;
    std::unordered_map<const QWidget*, UnitId> unitOfWidget;
    int blockCount = 0;        // modal loads and message boxes holding it
    int dispatchDepth = 0;     // handlers of this window on the stack
    bool closed = false;       // destroyed; the widgets wait for the stack to unwind
    bool shownOnce = false;
};

}  // namespace lanzhou::forms::qt
