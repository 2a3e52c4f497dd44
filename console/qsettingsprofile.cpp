// The settings file through QSettings in INI format. This is the one file of
// panelkit's core that uses Qt (QtCore only); every rule about the values
// stays in config.cpp.
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <optional>

#include "iniprofile.h"

namespace {

class QSettingsProfile : public IniProfile {
public:
    explicit QSettingsProfile(const char* inifile) {
        if (inifile && *inifile) settings_.emplace(QFile::decodeName(inifile), QSettings::IniFormat);
    }

    bool zGetString(const char* section, const char* key, std::string& value) override {
        if (!settings_) return false;
        QVariant v = settings_->value(zResolve(section, key));
        // A hand-written value with commas reads as a list; the commas were part of it.
        if (v.typeId() == QMetaType::QStringList) {
            value = v.toStringList().join(u',').toStdString();
            return true;
        }
        // "@Rect(...)" and the like are no text: treat them as missing.
        if (!v.isValid() || !v.canConvert<QString>()) return false;
        value = v.toString().toStdString();
        return true;
    }

    int zWriteString(const char* section, const char* key, std::string_view value) override {
        if (!settings_) return 0;
        settings_->setValue(zResolve(section, key),
                            QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
        settings_->sync();
        return settings_->status() == QSettings::NoError ? 1 : 0;
    }

private:
    // QSettings keys are case-sensitive here: prefer the exact spelling, else
    // the first key that matches without regard to case, so that a read and a
    // later write land on the same line of the file.
    QString zResolve(const char* section, const char* key) const {
        QString want = QString::fromLatin1(section) + u'/' + QString::fromLatin1(key);
        if (settings_->contains(want)) return want;
        const QStringList keys = settings_->allKeys();
        for (const QString& k : keys) {
            if (k.compare(want, Qt::CaseInsensitive) == 0) return k;
        }
        return want;
    }

    std::optional<QSettings> settings_;
};

}  // namespace

std::unique_ptr<IniProfile> zOpenIniProfile(const char* inifile) {
    return std::make_unique<QSettingsProfile>(inifile);
}

std::string zUserIniFile() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (dir.isEmpty()) return {};
    return QFile::encodeName(dir + QStringLiteral("/corvane/corvane.ini")).toStdString();
}
