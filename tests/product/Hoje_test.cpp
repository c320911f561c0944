// Today's date as the loads read it: the day kept changes as soon as the clock leaves it.
#include "product/Hoje.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace tarifex {
namespace {

// The time zone of the process for the test's span, put back afterwards.
class FusoHorario {
  public:
    explicit FusoHorario(const char* fuso) {
        if (const char* antes = std::getenv("TZ")) antigo_ = antes;
        ::setenv("TZ", fuso, 1);
        ::tzset();
    }
    ~FusoHorario() {
        if (antigo_)
            ::setenv("TZ", antigo_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

  private:
    std::optional<std::string> antigo_;
};

qint64 instante(const char* utc) {
    return QDateTime::fromString(QString::fromLatin1(utc), Qt::ISODateWithMs).toMSecsSinceEpoch();
}

TEST(Hoje, ODiaMudaNoPrimeiroInstanteForaDoDiaGuardado) {
    // São Paulo: UTC-3, and in 2018/2019 a day that starts at 01:00 (no midnight) and one of 25 hours.
    FusoHorario fuso("America/Sao_Paulo");
    const struct {
        const char* utc;
        QDate dia;
    } passos[] = {
        {"2026-12-31T02:59:59.999Z", {2026, 12, 30}}, // 23:59:59.999
        {"2026-12-31T03:00:00.000Z", {2026, 12, 31}}, // midnight, one millisecond later
        {"2026-12-31T14:00:00.000Z", {2026, 12, 31}},
        {"2026-12-30T12:00:00.000Z", {2026, 12, 30}}, // the clock set back
        {"2027-01-01T03:00:00.000Z", {2027, 1, 1}},   // the clock set forward by days
        {"2018-11-04T02:59:59.999Z", {2018, 11, 3}},  // the last instant before the missing midnight
        {"2018-11-04T03:00:00.000Z", {2018, 11, 4}},  // 01:00, the day's first instant
        {"2019-02-17T01:59:59.999Z", {2019, 2, 16}},  // 23:59:59.999 the first time
        {"2019-02-17T02:30:00.000Z", {2019, 2, 16}},  // 23:30 the second time
        {"2019-02-17T03:00:00.000Z", {2019, 2, 17}},
    };
    DiaLocal guardado;
    for (const auto& p : passos) {
        const qint64 ms = instante(p.utc);
        ASSERT_NE(ms, 0) << p.utc;
        EXPECT_EQ(diaNoInstante(ms, guardado), p.dia) << p.utc;
        EXPECT_EQ(guardado.dia, p.dia) << p.utc;
        EXPECT_LE(guardado.inicio, ms) << p.utc;
        EXPECT_GT(guardado.fim, ms) << p.utc;
    }
}

TEST(Hoje, HojeEADataLocalDoRelogio) {
    const QDate antes = QDate::currentDate();
    const QDate hoje = dataDeHoje();
    const QDate depois = QDate::currentDate();
    EXPECT_TRUE(hoje == antes || hoje == depois);
}

} // namespace
} // namespace tarifex
