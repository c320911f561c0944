#pragma once
// A workbook beyond what the readers take in memory: a bound that stops a zip bomb or a file that
// repeats one cell over the whole grid, told as a bound, not as damage.
#include <QString>
#include <stdexcept>

namespace tarifex {

class LimitePlanilha : public std::runtime_error {
  public:
    // `detalhe` names what passed which bound ("xl/worksheets/sheet1.xml tem 290 MB ...").
    explicit LimitePlanilha(const QString& detalhe)
        : std::runtime_error(detalhe.toStdString()), detalhe_(detalhe) {}
    const QString& detalhe() const { return detalhe_; }

  private:
    QString detalhe_;
};

} // namespace tarifex
