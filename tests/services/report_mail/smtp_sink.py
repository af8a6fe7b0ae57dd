"""A real SMTP server for the mail sender's tests.

Listens on a free loopback port, prints that port on its first line of output, and writes
each message it accepts into the folder given: <n>.eml holds the message as received (after
the server has removed the dot-stuffing) and <n>.json the envelope and the HELO name.
"""
import asyncio
import json
import os
import sys

from aiosmtpd.smtp import SMTP


class FolderHandler:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.folder, "%04d" % self.count)
        with open(base + ".eml.part", "wb") as f:
            f.write(envelope.original_content or envelope.content)
        with open(base + ".json", "w") as f:
            json.dump({"helo": session.host_name,
                       "mail_from": envelope.mail_from,
                       "rcpt_tos": envelope.rcpt_tos}, f)
        os.replace(base + ".eml.part", base + ".eml")
        return "250 2.0.0 Message accepted for delivery"


async def main(folder):
    loop = asyncio.get_running_loop()
    handler = FolderHandler(folder)
    server = await loop.create_server(
        lambda: SMTP(handler, decode_data=False, hostname="sink.test"), "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()


if __name__ == "__main__":
    asyncio.run(main(sys.argv[1]))
