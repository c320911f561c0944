#pragma once
// What CallProc does to a new workbench besides the window itself: caption, user, the main
// connection on the host's database, the initial state, the first store and the focus.
// Shared by the plug-in and the command line.
#include <QString>

namespace tarifex {

class Workbench;

// Steps 4 to 12 of CallProc (4: caption, 5: user, 6: connect, 7: BancoAtual, 8: LimparPaineis,
// 9: flags, 10: captions, 11: first store, 12: focus on eCodigo). Throws on a connection failure,
// before step 7.
void IniciarWorkbench(Workbench& w, const QString& caption, const QString& banco, const QString& usuario,
                      const QString& senha);
// Steps 8 to 12 alone, on a workbench already connected.
void EstadoInicial(Workbench& w);

} // namespace tarifex
