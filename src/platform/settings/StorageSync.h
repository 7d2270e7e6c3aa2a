#pragma once

namespace whittle {

// Makes a finished write durable beyond the process: in the page, the data folder is IndexedDB
// (IDBFS) and only a sync stores it; on the desktop the file system already did.
class StorageSync {
public:
    static void AfterWrite();
};

}  // namespace whittle
