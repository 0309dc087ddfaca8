// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every signal an object emits, in order, as "name(arguments)": one QSignalSpy per signal of the
// object's own class keeps the arguments, a slot that asks which signal called it keeps the order.

#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>
#include <memory>
#include <vector>

// Records, in emission order, every signal declared by the watched object's own class, each as
// "name(arguments)". The constructor gives each such signal a QSignalSpy, which keeps its
// arguments, and also connects it to gefeuert, which appends the signal's index to reihe_. abholen
// replays reihe_ and takes each spy's recordings in turn, then empties both.
class SignalMitschrift : public QObject {
    Q_OBJECT
public:
    explicit SignalMitschrift(QObject* objekt) {
        const QMetaObject* meta = objekt->metaObject();
        const QMetaMethod gefeuert =
            staticMetaObject.method(staticMetaObject.indexOfSlot("gefeuert()"));
        // Starting at methodOffset skips signals inherited from base classes such as QObject's
        // destroyed.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod signal = meta->method(i);
            if (signal.methodType() != QMetaMethod::Signal) continue;
            spione_.emplace_back(i, std::make_unique<QSignalSpy>(objekt, signal));
            connect(objekt, signal, this, gefeuert);
        }
    }

    // What was emitted since the last call; the record starts anew.
    QStringList abholen() {
        QStringList liste;
        // Per spy, how many recordings are used, so the nth entry of an index in reihe_ reads that
        // spy's nth recording: emitting a, b, a gives reihe_ [a, b, a] and reads a's recordings 0,
        // then 1.
        std::vector<int> gelesen(spione_.size(), 0);
        for (int index : reihe_) {
            for (std::size_t k = 0; k < spione_.size(); ++k) {
                if (spione_[k].first != index) continue;
                QSignalSpy& spion = *spione_[k].second;
                liste << QString::fromLatin1(spion.signal().left(spion.signal().indexOf('('))) +
                             QLatin1Char('(') + argumente(spion.at(gelesen[k]++)) +
                             QLatin1Char(')');
            }
        }
        reihe_.clear();
        for (auto& eintrag : spione_) eintrag.second->clear();
        return liste;
    }

private slots:
    // senderSignalIndex uses the same method numbering as i in the constructor, so it matches
    // spione_[k].first.
    void gefeuert() { reihe_ << senderSignalIndex(); }

private:
    static QString argumente(const QList<QVariant>& werte) {
        QStringList texte;
        for (const QVariant& wert : werte) {
            // A QList<int> {1,2} prints as "[1,2]". An enumeration prints as its number.
            if (wert.metaType() == QMetaType::fromType<QList<int>>()) {
                QStringList zahlen;
                for (int zahl : wert.value<QList<int>>()) zahlen << QString::number(zahl);
                texte << QLatin1Char('[') + zahlen.join(QLatin1Char(',')) + QLatin1Char(']');
            } else if (wert.metaType().flags() & QMetaType::IsEnumeration) {
                texte << QString::number(wert.toInt());
            } else {
                texte << wert.toString();
            }
        }
        return texte.join(QLatin1Char(','));
    }

    std::vector<std::pair<int, std::unique_ptr<QSignalSpy>>> spione_;
    QList<int> reihe_;
};
