# Shared by ./play and ./check, which run it from the top of the source tree.

game_packages=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    nlohmann-json3-dev libpugixml-dev libfmt-dev libcli11-dev
    libcurl4-openssl-dev ca-certificates liblitehtml-dev libgumbo-dev
    libcairo2-dev libpango1.0-dev libfontconfig-dev libpng-dev libjpeg-dev libsndfile1-dev
    scowl fonts-roboto-unhinted fonts-open-sans fonts-liberation2 xdg-utils
)

check_packages=(
    clang-format clang-tidy-16
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    xvfb xauth xdotool lintian
)

install_missing() {
    local missing=() package as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION]...
configure() {
    cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}"
}
