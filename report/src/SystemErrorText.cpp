// SPDX-License-Identifier: GPL-3.0-or-later
// The C library's messages for the failures a file can meet, in Turkish, so
// that no message of the program mixes in the system's English.
#include "harzel/InputFile.h"

#include <array>
#include <cerrno>
#include <utility>

namespace harzel {

std::string systemErrorText(int error) {
    static constexpr std::array<std::pair<int, const char*>, 24> texts = {{
        {EPERM, "İşleme izin verilmedi"},
        {ENOENT, "Böyle bir dosya ya da dizin yok"},
        {EIO, "Giriş/çıkış hatası"},
        {ENXIO, "Böyle bir aygıt ya da adres yok"},
        {EBADF, "Dosya tanıtıcısı geçersiz (kapalı)"},
        {ENOMEM, "Bellek yetmedi"},
        {EACCES, "Erişim izni yok"},
        {EBUSY, "Aygıt ya da kaynak meşgul"},
        {EEXIST, "Dosya zaten var"},
        {EXDEV, "Dosya sistemleri arasında bağ kurulamaz"},
        {ENODEV, "Böyle bir aygıt yok"},
        {ENOTDIR, "Bir dizin değil"},
        {EISDIR, "Bu bir dizin"},
        {EINVAL, "Geçersiz değer"},
        {EMFILE, "Açık dosya sayısı sınırda"},
        {ETXTBSY, "Dosya kullanımda"},
        {EFBIG, "Dosya çok büyük"},
        {ENOSPC, "Aygıtta yer kalmadı"},
        {EROFS, "Salt okunur dosya sistemi"},
        {EMLINK, "Bağ sayısı sınırda"},
        {EPIPE, "Okuyan kalmadı (kırık boru)"},
        {ENAMETOOLONG, "Dosya adı çok uzun"},
        {ELOOP, "Çok fazla sembolik bağ (döngü)"},
        {EDQUOT, "Disk kotası aşıldı"},
    }};
    for (const auto& [number, text] : texts) {
        if (number == error) {
            return text;
        }
    }
    return "sistem hatası " + std::to_string(error);
}

} // namespace harzel
