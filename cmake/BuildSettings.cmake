# What the shipped binary is built for, and its keys, accounts and addresses. They reach the code through one
# generated header, which only src/rules/shipped_build.cpp includes.

set(build_settings "#pragma once\n")

# One of the values listed after the description; the first is the default.
function(dunmarrow_choice name description default)
    set(choices ${default} ${ARGN})
    set(${name} ${default} CACHE STRING "${description}")
    set_property(CACHE ${name} PROPERTY STRINGS ${choices})
    if(NOT "${${name}}" IN_LIST choices)
        message(FATAL_ERROR "${name} must be one of: ${choices}")
    endif()
    set(build_settings "${build_settings}#define ${name} ${${name}}\n" PARENT_SCOPE)
endfunction()

function(dunmarrow_switch name description)
    option(${name} "${description}" OFF)
    set(value false)
    if(${name})
        set(value true)
    endif()
    set(build_settings "${build_settings}#define ${name} ${value}\n" PARENT_SCOPE)
endfunction()

function(dunmarrow_setting name description default)
    set(${name} "${default}" CACHE STRING "${description}")
    set(build_settings "${build_settings}#define ${name} R\"setting(${${name}})setting\"\n" PARENT_SCOPE)
endfunction()

# A list of ids that the game network issues. The default, PREFIX1 to PREFIXcount, suits the local network.
function(dunmarrow_ids name description prefix count)
    foreach(number RANGE 1 ${count})
        list(APPEND default ${prefix}${number})
    endforeach()
    set(${name} "${default}" CACHE STRING "${description}")
    list(LENGTH ${name} length)
    if(NOT length EQUAL count)
        message(FATAL_ERROR "${name} must list ${count} ids")
    endif()
    list(JOIN ${name} "\", \"" ids)
    set(build_settings "${build_settings}#define ${name} \"${ids}\"\n" PARENT_SCOPE)
endfunction()

dunmarrow_choice(DUNMARROW_BUILD "The platform" android ios amazon ouya xiaomi gamestick mac win32)
dunmarrow_choice(DUNMARROW_PUBLISHER "The publisher" morrow rezudazere pinehollow zestwood lantry)
dunmarrow_switch(DUNMARROW_DEBUG "Debug tools and cheats")
dunmarrow_switch(DUNMARROW_EDITOR "The decor editor")
dunmarrow_switch(DUNMARROW_SIMULATOR "Behave as in the platform's simulator: purchases complete by themselves")

dunmarrow_setting(DUNMARROW_ANALYTICS_KEY "The analytics application key" "XE1AOU3ZQI0NEK2AUO9V")
dunmarrow_setting(DUNMARROW_ANALYTICS_FALLBACK_KEY "The key for a late analytics start" "00000000000000000000")
dunmarrow_setting(DUNMARROW_CONSOLE_DEVELOPER_ID "The OUYA developer id" "0a9d7e21-4b3f-4d2a-9c71-3e5f0b8d2a46")
dunmarrow_setting(DUNMARROW_CONSOLE_APP_ID "The Xiaomi application id" "1029384756102938475")
dunmarrow_setting(DUNMARROW_CONSOLE_APP_KEY "The Xiaomi application key" "9080706050403")
dunmarrow_setting(DUNMARROW_MAKER_AD_UNIT "The maker's ad unit" "ca-app-pub-1020304050607080/9080706050")
dunmarrow_setting(DUNMARROW_PUBLISHER_AD_UNIT "The publisher's ad unit" "ca-app-pub-0000000000000000/0000000000")
dunmarrow_setting(DUNMARROW_BUNDLE_ID "The application's bundle identifier" "game.dunmarrow")

set(boards "scores, heroes, best friend, roster, gold, medals")
dunmarrow_ids(DUNMARROW_MORROW_ACHIEVEMENT_IDS "Morrow's Android achievements" morrow.achievement. 24)
dunmarrow_ids(DUNMARROW_MORROW_BOARD_IDS "Morrow's Android boards: ${boards}" morrow.board. 6)
dunmarrow_ids(DUNMARROW_OTHER_ACHIEVEMENT_IDS "The other publishers' Android achievements" dw.achievement. 24)
dunmarrow_ids(DUNMARROW_OTHER_BOARD_IDS "The other publishers' Android boards: ${boards}" dw.board. 6)

dunmarrow_setting(DUNMARROW_MORE_GAMES_HOST "Where the more-games list is served, such as https://example.org" "")
dunmarrow_setting(DUNMARROW_APP_STORE_URL "This game's page in the App Store" "")
dunmarrow_setting(DUNMARROW_GOOGLE_PLAY_URL "This game's page on Google Play" "")
dunmarrow_setting(DUNMARROW_AMAZON_STORE_URL "This game's page in the Amazon Appstore" "")
dunmarrow_setting(DUNMARROW_SOCIAL_URL "The maker's page on the social network" "")
dunmarrow_setting(DUNMARROW_SOCIAL_HANDLE "The maker's handle there" "Dunmarrow")
dunmarrow_setting(DUNMARROW_MAKER_URL "The maker's list of games" "")
dunmarrow_setting(DUNMARROW_PARTNER_URL "The art partner's site" "")
dunmarrow_setting(DUNMARROW_PROMOTED_GAME "The credits banner's game, as the more-games list names it" "")

# Only a changed header is copied, so that configuring again recompiles nothing.
set(DUNMARROW_SETTINGS_DIR ${PROJECT_BINARY_DIR}/settings)
file(WRITE ${DUNMARROW_SETTINGS_DIR}/build_settings.new "${build_settings}")
file(COPY_FILE ${DUNMARROW_SETTINGS_DIR}/build_settings.new ${DUNMARROW_SETTINGS_DIR}/build_settings.hpp
     ONLY_IF_DIFFERENT)
