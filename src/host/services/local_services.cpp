/*
 * Builds the local services on one shared context and chooses the folder of the game network.
 */
#include "host/services/local_services.hpp"

#include "engine/files.hpp"

#include <cstdlib>

namespace dunmarrow {
namespace {

std::filesystem::path networkFolder(const Documents& documents) {
    const char* named = std::getenv("DUNMARROW_NETWORK");
    // An empty variable counts as unset.
    return named && *named ? named : documents.locate("network");
}

} // namespace

LocalServices::LocalServices(Stage& overlay, Dialogs& dialogs, Documents& documents)
    : LocalServices(StandInContext{overlay, dialogs, documents, listing_}) {}

// Members are built in the order of the class, so store exists before console takes a reference to
// it.
LocalServices::LocalServices(const StandInContext& context)
    : network(context, networkFolder(context.documents)), store(context), adverts(context),
      analytics(context.documents.locate("analytics.log")), console(context, store) {}

} // namespace dunmarrow
