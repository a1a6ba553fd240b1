#pragma once
// The application object of a tool plug-in: one static instance per
// plug-in, started when the plug-in is loaded. There is nothing to start on
// this platform (the report views and controls need no set-up), so the
// start-up only reports success.

class CToolApp {
public:
    CToolApp() { InitInstance(); }
    int InitInstance() { return 1; }
};
