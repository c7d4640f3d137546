// tessarindol-gui: the desktop dialog that writes the astrolabe kit for the
// latitude typed into it, into the folder it was started from or the one chosen.
#include "app/gui/tessarindol_app.h"

int main(int argc, char** argv)
{
    tq::CTessarindolApp app(argc, argv);
    return app.InitInstance();
}
