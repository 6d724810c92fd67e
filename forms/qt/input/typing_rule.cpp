/*
 * Applies an edit box's input mode to typed text: one test per code point serves both to judge a
 * key's text as a whole and to cut an input method's commit string down to what passes.
 */
#include "forms/qt/input/typing_rule.h"

#include <QChar>
#include <QInputMethodEvent>
#include <QStringView>

#include "forms/properties.h"

namespace lanzhou::forms::qt {

bool typedCharacterPasses(char32_t character, int inputMode) {
    // Unprintable characters pass even in the restricted mode, so the control character a key such
    // as Backspace carries is not held up.
    if (inputMode != edit::InputDigitsAndMinus || !QChar::isPrint(character)) return true;
    return (character >= U'0' && character <= U'9') || character == U'-';
}

// Judged by code point, so that a character outside the Basic Multilingual
// Plane is not taken for two unprintable halves of a surrogate pair.
bool typedTextPasses(const QString& typed, int inputMode) {
    for (char32_t character : QStringView(typed).toUcs4()) {
        if (!typedCharacterPasses(character, inputMode)) return false;
    }
    return true;
}

QString passingText(const QString& committed, int inputMode) {
    // Text that passes whole is returned as it came; otherwise "1a-2" in the restricted mode
    // becomes "1-2".
    if (typedTextPasses(committed, inputMode)) return committed;
    QList<uint> kept;
    for (char32_t character : QStringView(committed).toUcs4()) {
        if (typedCharacterPasses(character, inputMode)) kept.push_back(character);
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size());
}

void filterCommit(QInputMethodEvent& event, int inputMode) {
    if (typedTextPasses(event.commitString(), inputMode)) return;
    // The replacement range is handed over again because setCommitString would otherwise reset it
    // to its defaults of 0.
    event.setCommitString(passingText(event.commitString(), inputMode), event.replacementStart(),
                          event.replacementLength());
}

}  // namespace lanzhou::forms::qt
