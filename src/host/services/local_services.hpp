#pragma once

#include "host/services/curl_http.hpp"
#include "host/services/local_adverts.hpp"
#include "host/services/local_analytics.hpp"
#include "host/services/local_console.hpp"
#include "host/services/local_network.hpp"

namespace dunmarrow {

// The platform services of a desktop: real HTTP, and a local stand-in for each of the others.
class LocalServices {
    Ref<Listing> listing_; // before the stand-ins, which refer to it

public:
    // The game network lives in the folder that DUNMARROW_NETWORK names, or else among the documents.
    LocalServices(Stage& overlay, Dialogs& dialogs, Documents& documents);

    CurlHttp http;
    LocalNetwork network;
    LocalStore store;
    LocalAdverts adverts;
    LocalAnalytics analytics;
    LocalConsole console;
    PlatformServices ports{http, network, store, adverts, analytics, console, listing_};

private:
    explicit LocalServices(const StandInContext& context);
};

} // namespace dunmarrow
