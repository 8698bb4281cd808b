#pragma once

#include <string>

#include "../application.h"
#include "../virtual_keys.h"
#include "headless_backend.h"

// Runs the application on the headless backend for one test. The test makes its forms as the
// program's start-up would, then Start() shows the main form as Run does, and from then on
// every call delivers what it causes before it returns: keys, clicks and virtual time in,
// pixels and captions out. Nothing ever sleeps. The session makes the application and ends it:
// ending the session frees every form, raising OnDestroy.
class THeadlessSession {
public:
    THeadlessSession() { application_.InstallBackend(backend_); }
    THeadlessSession(const THeadlessSession&) = delete;
    THeadlessSession& operator=(const THeadlessSession&) = delete;

    THeadlessBackend& Backend() { return backend_; }

    // Shows the main form, paints it, and delivers whatever is due.
    void Start();
    // Delivers everything due now, without moving the clock.
    void ProcessMessages() { application_.ProcessMessages(); }
    // Moves the virtual clock on by ms, delivering each tick at its own moment, in order.
    void AdvanceTime(std::uint64_t ms);
    std::uint64_t Now() { return backend_.Milliseconds(); }
    void SetTimeOfDay(TSystemTime sinceMidnight) { backend_.SetTimeOfDay(sinceMidnight); }

    // Input to the main form's window, at pixels of the window as the window system reports
    // them: the form's own pixels, times the display scale when the backend was given one.
    void KeyDown(WORD key, TShiftState shift = {}) { Deliver(TKeyDownEvent{Target(), key, shift}); }
    void Press(int x, int y, TMouseButton button = TMouseButton::Left, bool doubleClick = false) {
        Deliver(TMouseDownEvent{Target(), button, TPoint{x, y}, doubleClick});
    }
    void Release(int x, int y, TMouseButton button = TMouseButton::Left) {
        Deliver(TMouseUpEvent{Target(), button, TPoint{x, y}});
    }
    void Click(int x, int y, TMouseButton button = TMouseButton::Left);
    // Two clicks in quick succession: the second press arrives as a double click.
    void DoubleClick(int x, int y);
    // The window manager's close, as from the close box.
    void CloseMainWindow() { Deliver(TCloseEvent{Target()}); }
    // The window system lost these pixels (form coordinates) and wants them shown again: the
    // form presents what its framebuffer holds.
    void Expose(const TRect& area) { Deliver(TExposeEvent{Target(), area}); }

    // Whether the loop still runs: false once the main form was closed.
    bool Running() const { return !application_.Terminated(); }
    // The main form's pixels as it drew them, at its own size: at a display scale above 1 the
    // window shows each of them as a block.
    const TPixelBuffer& Framebuffer() const { return MainForm().Framebuffer(); }
    TColor Pixel(int x, int y) const { return Framebuffer().Pixel(x, y); }
    // The main window's record: its caption, its size, what was presented.
    THeadlessWindow& MainWindow() { return dynamic_cast<THeadlessWindow&>(*Target()); }
    // The main window's presented rectangles since the last call (THeadlessWindow::TakePresented).
    std::vector<TRect> TakePresented() { return MainWindow().TakePresented(); }

private:
    TForm& MainForm() const;
    TNativeWindow* Target() const;
    void Deliver(const TBackendEvent& event);

    THeadlessBackend backend_;
    // After the backend, so that its forms are freed while the backend is still there.
    TApplication application_;
};
