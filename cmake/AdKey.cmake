# The advertising SDK key is a build setting: 86 characters of letters, digits, '-' and '_'.
# It reaches the code through a generated header and is never printed by the build.
set(WHITTLE_AD_KEY "wHtl-7d3K9fQ2mX8pR4vN6bJ1sZ5cY0aE3uG7hT2kL9wQ4xV8nM1oB6rD5jF0iP3yS7gU2eA9zC4tH8lK1mN6q"
    CACHE STRING "Advertising SDK key (86 characters: letters, digits, '-' and '_')")
string(LENGTH "${WHITTLE_AD_KEY}" _whittle_ad_key_length)
if(NOT _whittle_ad_key_length EQUAL 86)
    message(FATAL_ERROR "WHITTLE_AD_KEY must have 86 characters, it has ${_whittle_ad_key_length}")
endif()
if(NOT WHITTLE_AD_KEY MATCHES "^[A-Za-z0-9_-]+$")
    message(FATAL_ERROR "WHITTLE_AD_KEY may hold only letters, digits, '-' and '_'")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/AdKey.h.in ${CMAKE_BINARY_DIR}/generated/whittle/AdKey.h @ONLY)
