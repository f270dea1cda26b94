#include "qofview/app/QtTranslations.h"

#include "qofview/app/TextTable.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace qof::app {
namespace {

const char* translationName(std::int16_t lingua) {
    switch (lingua) {
    case LinguaPortugues:
        return "qtbase_pt_BR";
    case LinguaEspanhol:
        return "qtbase_es";
    case LinguaFrances:
        return "qtbase_fr";
    default:
        return nullptr;
    }
}

} // namespace

bool installQtTranslation(std::int16_t lingua) {
    // One translation at a time, owned here for the application's lifetime.
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const char* name = translationName(lingua);
    if (name == nullptr) {
        return false;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString::fromLatin1(name),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

QLocale interfaceLocale(std::int16_t lingua, const QLocale& system) {
    static constexpr struct {
        QLocale::Language language;
        QLocale::Territory territory;
    } kLocales[] = {{QLocale::Portuguese, QLocale::Brazil},
                    {QLocale::English, QLocale::UnitedStates},
                    {QLocale::Spanish, QLocale::Spain},
                    {QLocale::French, QLocale::France}};
    const auto& wanted =
        kLocales[lingua >= LinguaPortugues && lingua <= LinguaFrances ? lingua : 0];
    if (system.language() == wanted.language) {
        return system;
    }
    return QLocale(wanted.language, wanted.territory);
}

} // namespace qof::app
