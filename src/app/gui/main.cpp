// tessarindol-gui: the desktop dialog that writes the astrolabe kit into the
// current folder for the latitude typed into it.
#include "app/gui/tessarindol_app.h"

int main(int argc, char** argv)
{
    tq::CTessarindolApp app(argc, argv);
    return app.InitInstance();
}
