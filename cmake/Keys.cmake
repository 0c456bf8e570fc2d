# The built-in keys, which the build gives the code through a configured header, so that none is written in the
# sources. A build for other servers gives its own (-DKAVO_PAYMENT_SECRET=...). The defaults are the keys that
# the files written so far, the shipped saved game and the servers were made with: a build that changes the game
# data, language or packet keys reads none of those, and one that uses another build's bundle (KAVO_BUNDLE) must
# have that build's keys.
set(KAVO_DEFAULT_SECRET_TOKEN "k4V0p8Ln2x" CACHE STRING
    "Signs API requests until the service has given the player a secret, and the request for a new one")
set(KAVO_PAYMENT_SECRET "q7Hd2mXs9Lb4" CACHE STRING "Ends the signature of each payment request")
set(KAVO_UPLOAD_SALT "w3Tz8cNf5Rj1" CACHE STRING "Ends the signature of each picture upload")
set(KAVO_GAME_DATA_KEY "748%591q" CACHE STRING "Enciphers the saved game and the season files")
set(KAVO_LANGUAGE_KEY "huxelapon.dt" CACHE STRING "Enciphers the language files of the bundle")
set(KAVO_PACKET_KEY "7k3mwq8tz2hn6vcx" CACHE STRING "Enciphers packets until a connection begins")
set(KAVO_GATE_PACKET_KEY "Pk7rWmxa905&*?" CACHE STRING "Enciphers packets to the gate until it sends its own key")

# Each goes into a raw string literal, which this closes.
set(key_delimiter ")key\"")
foreach(key KAVO_DEFAULT_SECRET_TOKEN KAVO_PAYMENT_SECRET KAVO_UPLOAD_SALT KAVO_GAME_DATA_KEY KAVO_LANGUAGE_KEY
            KAVO_PACKET_KEY KAVO_GATE_PACKET_KEY)
  string(FIND "${${key}}" "${key_delimiter}" delimiter_at)
  if("${${key}}" STREQUAL "" OR NOT delimiter_at EQUAL -1)
    message(FATAL_ERROR "${key} must be a text that is not empty and holds no ${key_delimiter}")
  endif()
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuiltInKeys.h.in ${PROJECT_BINARY_DIR}/generated/BuiltInKeys.h @ONLY)
