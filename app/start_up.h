#pragma once

// Start-up up to the message loop: the application is initialised and named, the main window
// is made and sets up a whole game while still hidden, then the hidden help window is made.
// Whoever calls it runs the loop next, Application->Run() or a headless session.
void SetUpApplication();
