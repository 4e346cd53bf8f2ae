// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>

class QTranslator;

// The languages the program speaks. English is the language of the sources and needs no
// catalogue; German, French and Spanish come from catalogues built into the program. A
// language is named by its ISO 639 code ("de"); English is the empty code.
namespace Language {

// The codes of the languages that have a catalogue, sorted.
QStringList translated();

// The interface language for a locale's languages, best first, as QLocale::uiLanguages()
// gives them ("de-DE", "de"): the first that is English or has a catalogue, so "it:de"
// speaks German and "en:de" English. English when none is.
QString choose(const QStringList &uiLanguages);

// choose() for the languages of the user's locale, read once for the whole run: the command
// line's answers and the interface speak the same.
QString user();

// The program's catalogue for `code`; null for English and for a code without one.
std::unique_ptr<QTranslator> catalogue(const QString &code);

// Makes `code` the interface language: installs the program's catalogue and Qt's own (its
// buttons and dialogs, from Qt's translations folder where the system has them) into the
// application, in place of those a previous call installed. English installs none.
void install(const QString &code);

// A text of the program (`source`, marked with QT_TRANSLATE_NOOP in `context`) in the language
// the user's locale asks for, for what the program says before the application exists and
// any catalogue can be installed: the command line's answers and the message without a
// display.
QString beforeStart(const char *context, const char *source);

// The interface language installed last, English before any.
QString current();

// The locale that numbers within the interface's texts are written in, so a sentence never
// mixes two languages: the user's own where it speaks the interface language, else that
// language's; as the program's sources write them ("4.4") for English.
QLocale numbers();

// The locale a page's date is written in, for a page in the language `pageCode` ("de", empty
// for English): the user's own where the page speaks the interface language, so the date reads
// as the user writes dates; else the usual locale of the page's language (de_DE, fr_FR, es_ES,
// en_US), so a page opened again under another interface never mixes the two languages.
QLocale dates(const QString &pageCode);

} // namespace Language
