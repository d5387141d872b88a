# The fixed values of a build. They reach the code through the generated settings.h.
set(HomePageAddress "http://www.orvane.example/" CACHE STRING "The maker's home page")
set(MakerCreditLine "제작 : Orvane" CACHE STRING "The credit line of the preview page")
set(FirstServicePlayerBase "http://player.first-service.example/player7/" CACHE STRING
    "Put in front of the first music service's relative player addresses")
set(SecondServiceBase "http://www.second-service.example" CACHE STRING
    "Scheme and host of the second music service's playlist generator, no trailing slash")
set(FirstServiceDomain "first-service.example" CACHE STRING
    "Addresses that hold this domain are offered title naming")

configure_file(src/settings.h.in generated/settings.h @ONLY)
