/*
 * Looks up the Java class and keeps its handle for the run.
 */
#include "platform/FirebaseBridge.h"

#include "engine/core/RunLocal.h"
#include "engine/java/JavaRuntime.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/log/PelmorLog.h"

namespace {
RunLocal<JavaHandle> _FirebaseClass;
}

JavaHandle FirebaseBridge::FindClass(std::string_view logChannel, std::string_view caller) {
    JavaHandle& kept = *_FirebaseClass;
    // A failed lookup leaves the handle empty, so the next call tries again and, if it fails too,
    // logs another error line.
    if (!kept) kept = JavaRuntime::Current().FindClass(ClassName);
    if (!kept) {
        const std::string problem =
            CompositeFormat("{0} (Android): Failed to retrieve android class {1}!", caller, ClassName);
        PelmorAssert::Code(problem, PelmorAssert::Type::Once);
        PelmorLog::Error(logChannel, problem);
    }
    return kept;
}
