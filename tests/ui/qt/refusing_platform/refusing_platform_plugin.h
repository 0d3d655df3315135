#pragma once

#include <qpa/qplatformintegrationplugin.h>

// What Qt loads for QT_QPA_PLATFORM=orvelin-refusing from the folder QT_QPA_PLATFORM_PLUGIN_PATH names.
class RefusingPlatformPlugin : public QPlatformIntegrationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformIntegrationFactoryInterface_iid FILE "refusing_platform.json")

public:
    QPlatformIntegration* create(const QString& key, const QStringList& parameters) override;
};
