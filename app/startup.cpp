#include "startup.h"

#include "about.h"
#include "intrface.h"
#include "preferencesdialog.h"
#include "thinking.h"

namespace startup {

void CreateForms() {
    thinking::InstallMessageHook();
    new intrface::TfrmMain;
    new preferences::TfrmPreferences;
    new about::TfrmAbout;
}

void DestroyForms() {
    delete about::frmAbout;
    about::frmAbout = nullptr;
    delete preferences::frmPreferences;
    preferences::frmPreferences = nullptr;
    delete intrface::frmMain;
    intrface::frmMain = nullptr;
}

}  // namespace startup
