#pragma once
// The plain lines of `tarifex-bench --razoes`, flushed at once so that a script reading them sees
// each as it is measured.
#include <QString>

#include <cstdio>

namespace tarifex::bench {

inline void linha(const QString& texto) {
    std::printf("%s\n", texto.toUtf8().constData());
    std::fflush(stdout);
}

inline QString ms(double v) {
    return QString::number(v, 'f', 3);
}

// RAZAO <operation> <median ms> <limit ms> <ratio>; nothing is printed without a limit to divide by.
inline void razao(const char* operacao, double medida, double limite) {
    if (!(limite > 0)) {
        linha(QStringLiteral("# %1: no limit measured, no ratio").arg(QLatin1String(operacao)));
        return;
    }
    linha(
        QStringLiteral("RAZAO %1 %2 %3 %4")
            .arg(QLatin1String(operacao), ms(medida), ms(limite), QString::number(medida / limite, 'f', 2)));
}

// TEMPO <operation> <median ms>: a time that has no statements to be measured against.
inline void tempo(const char* operacao, double medida) {
    linha(QStringLiteral("TEMPO %1 %2").arg(QLatin1String(operacao), QString::number(medida, 'f', 6)));
}

} // namespace tarifex::bench
