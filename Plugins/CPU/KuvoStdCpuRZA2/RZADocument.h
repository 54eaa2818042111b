#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/KuvoStdCpuDocBase.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/RZAConfigs.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/RZASettings.h"

// The document of the RZ/A2 plug-in: the chip description, the CPU section
// of the project and the generation of the chip's file lists.
class CRZADocument : public CKuvoStdCpuDocBase {
public:
    // Generate's answer when a script or a copy failed.
    static constexpr int kGenerateFailed = -1;

    // Creates the description and the project data bound to it; once.
    void Initialize() override;
    // The common list, then the extra list (into its own sub-folder when it names
    // one), each its scripts first and its copies next; every entry is tried.
    // 0 when all worked, kGenerateFailed when any failed.
    int Generate(const char* outputDir, const char* compilerName, LogCallback cb) override;
    int OutputResource(const char* outputDir, LogCallback cb) override;
    bool Check(int arg, LogCallback cb) override;
    bool Validate(LogCallback cb) override;
    int GetParam(const char* key, int valueType, int index, int mode, void* value,
                 CZoltpApp* requester) override;
    int HandleRequest(ZoltpControlRequest* request) override;

    CRZASettings* GetRZASettings() const { return static_cast<CRZASettings*>(m_description.get()); }
    CRZAConfigs* GetRZAConfigs() const { return static_cast<CRZAConfigs*>(m_configs.get()); }
};
