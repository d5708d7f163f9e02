// plumo-cli calc: feeds keys to the calculator engine and prints its registers.
#include "CalcEngine.h"
#include "CalcKeys.h"
#include "CalcNumber.h"
#include "CalcSettings.h"
#include "CliRegistry.h"

namespace {
int RunCalc(QStringList args) {
    TCalcEngine engine;
    // The program's own mode and decimals, unless the command line chooses.
    engine.SetMode(ReadCalcMode(TCalcEngine::kDefaultMode));
    engine.SetDecimals(ReadCalcDecimals(TCalcEngine::kDefaultDecimals));
    if (CliTakeFlag(args, QStringLiteral("--rpn"))) engine.SetMode(TCalcMode::Rpn);
    if (CliTakeFlag(args, QStringLiteral("--classic"))) engine.SetMode(TCalcMode::Classic);
    QString fix;
    if (CliTakeOption(args, QStringLiteral("--fix"), fix)) {
        bool ok = false;
        const int decimals = fix.toInt(&ok);
        if (!ok) return CliFail(QStringLiteral("--fix attend un nombre de 0 à 10"), 2);
        engine.SetDecimals(decimals);
    }

    int code = 0;
    for (const QString& arg : args) {
        for (const QString& key : arg.split(u' ', Qt::SkipEmptyParts)) {
            TCalcFault fault = TCalcFault::None;
            if (!ApplyCalcKey(engine, key, fault))
                return CliFail(QStringLiteral("touche inconnue « %1 »").arg(key), 2);
            if (fault != TCalcFault::None) {
                CliFail(QStringLiteral("%1 (touche « %2 »)").arg(CalcFaultText(fault), key));
                code = 1;
            }
        }
    }

    QTextStream& out = CliOut();
    const QList<double>& registers = engine.Registers();
    out << "X = " << engine.DisplayText() << '\n';
    const char* names[] = {"Y", "Z", "T"};
    for (int i = 1; i < registers.size(); ++i) {
        const QString name =
            i <= 3 ? QString::fromLatin1(names[i - 1]) : QStringLiteral("R%1").arg(i + 1);
        out << name << " = " << FormatCalcNumber(registers[i]) << '\n';
    }
    out << "M = " << engine.MemoryDisplayText() << '\n';
    return code;
}

const CliRegistrar calcCommand({
    QStringLiteral("calc"),
    QStringLiteral("[--rpn|--classic] [--fix N] TOUCHES..."),
    QStringLiteral("calculatrice : applique les touches (« 12 enter 3 + », « 2 y^x », « x~y », "
                   "« mode »...) et affiche X, Y, Z, T et la mémoire"),
    RunCalc,
});
} // namespace
